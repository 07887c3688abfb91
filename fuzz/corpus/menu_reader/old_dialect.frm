VERSION 2.00
Begin Form frmOld 
   Caption         =   "Old"
   ClientHeight    =   2000
   ClientWidth     =   3000
   Begin Menu mnuFile 
      Caption         =   "&File"
      Begin Menu mnuFileSave 
         Caption         =   "&Save"
         Shortcut        =   ^S
      End
   End
End
