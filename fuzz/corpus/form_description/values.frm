VERSION 5.00
Begin VB.Form Values 
   ClientHeight    =   2147483647
   ClientWidth     =   1E+10
   ScaleWidth      =   1E-30
   Begin VB.Label lblOdd 
      Height          =   inf
      Left            =   "4815"
      Width           =   3E+09
      Visible         =   maybe
   End
End
Attribute VB_Name = "Values"
