VERSION 5.00
Begin VB.MDIForm mdiMain 
   BackColor       =   &H8000000C&
   Caption         =   "Main"
   ClientHeight    =   3000
   ClientWidth     =   4000
End
Attribute VB_Name = "mdiMain"
