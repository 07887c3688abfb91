VERSION 5.00
Begin VB.Form frmMixed 
   Caption         =   "Mixed"
   ClientHeight    =   2000
   ClientWidth     =   3000
   BeginProperty Font 
      Name            =   "MS Sans Serif"
      Size            =   8.25
   EndProperty
   Begin VB.Menu mnuA 
      Caption         =   "&A"
   End
   Begin VB.PictureBox picHolder 
      Height          =   500
      Begin VB.Label lblInside 
         Caption         =   "Inside"
      End
   End
   Begin VB.Menu mnuB 
      Caption         =   "&B"
      Begin VB.Menu mnuBSub 
         Caption         =   "Sub"
         Begin VB.Menu mnuBSubSub 
            Caption         =   "Sub &sub"
         End
      End
   End
End
