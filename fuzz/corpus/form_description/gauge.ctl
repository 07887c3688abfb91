VERSION 5.00
Begin VB.UserControl Gauge 
   ClientHeight    =   1200
   ClientWidth     =   1200
   ScaleHeight     =   1200
   ScaleWidth      =   1200
   Begin VB.Shape shpBar 
      FillStyle       =   0  'Solid
      Height          =   255
      Width           =   615
   End
End
Attribute VB_Name = "Gauge"
Attribute VB_Exposed = True
Option Explicit
