VERSION 5.00
Begin VB.Form frmList 
   Caption         =   "List"
   ClientHeight    =   2000
   ClientWidth     =   3000
   Begin VB.ListBox lstItems 
      Height          =   1815
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   2775
   End
   Begin VB.Menu mnuPopup 
      Caption         =   "Popup"
      Visible         =   0   'False
      Begin VB.Menu mnuPopupItem 
         Caption         =   "Item &1"
         Index           =   1
      End
      Begin VB.Menu mnuPopupItem 
         Caption         =   "Item &2"
         Index           =   2
         Checked         =   -1  'True
      End
   End
End
Attribute VB_Name = "frmList"