VERSION 4.00
Begin VB.Form Old 
   Caption         =   "Old"
   ClientHeight    =   2040
   ClientLeft      =   1095
   ClientTop       =   1515
   ClientWidth     =   3210
   Height          =   2445
   Left            =   1035
   ScaleHeight     =   2040
   ScaleWidth      =   3210
   Top             =   1170
   Width           =   3330
End
Attribute VB_Name = "Old"
