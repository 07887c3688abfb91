VERSION 5.00
Begin VB.MDIForm mdiMain 
   BackColor       =   &H8000000C&
   Caption         =   "Orders && Invoices"
   ClientHeight    =   3195
   ClientWidth     =   4680
   LinkTopic       =   "MDIForm1"
   Begin VB.Menu mnuWindow 
      Caption         =   "&Window"
      HelpContextID   =   120
      NegotiatePosition=   3  'Right
      Tag             =   "window menu"
      WindowList      =   -1  'True
      Begin VB.Menu mnuWindowCascade 
         Caption         =   "&Cascade"
         HelpContextID   =   121
      End
      Begin VB.Menu mnuWindowTile 
         Caption         =   "&Tile"
         Shortcut        =   +^{F5}
      End
   End
   Begin VB.Menu mnuHelp 
      Caption         =   "&Help"
      NegotiatePosition=   1  'Left
      Begin VB.Menu mnuHelpAbout 
         Caption         =   "&About Orders && Invoices..."
      End
   End
End
Attribute VB_Name = "mdiMain"
