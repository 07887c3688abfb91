VERSION 5.00
Begin VB.MDIForm frmMain 
   BackColor       =   &H8000000C&
   Caption         =   "Address Book"
   ClientHeight    =   5895
   ClientLeft      =   165
   ClientTop       =   735
   ClientWidth     =   8580
   LinkTopic       =   "MDIForm1"
   StartUpPosition =   3  'Windows Default
   Begin VB.PictureBox picToolbar 
      Align           =   1  'Align Top
      Height          =   495
      Left            =   0
      ScaleHeight     =   435
      ScaleWidth      =   8520
      TabIndex        =   0
      Top             =   0
      Width           =   8580
      Begin AddressBook.ctlSearchBox ctlSearch 
         Height          =   375
         Left            =   5400
         TabIndex        =   5
         Top             =   30
         Width           =   3015
         _ExtentX        =   5318
         _ExtentY        =   661
      End
      Begin VB.CommandButton cmdTool 
         Caption         =   "&Delete"
         Height          =   375
         Index           =   3
         Left            =   2760
         TabIndex        =   4
         ToolTipText     =   "Delete the selected contact"
         Top             =   30
         Width           =   855
      End
      Begin VB.CommandButton cmdTool 
         Caption         =   "&Find"
         Height          =   375
         Index           =   2
         Left            =   1860
         TabIndex        =   3
         ToolTipText     =   "Find a contact"
         Top             =   30
         Width           =   855
      End
      Begin VB.CommandButton cmdTool 
         Caption         =   "&Open"
         Height          =   375
         Index           =   1
         Left            =   960
         TabIndex        =   2
         ToolTipText     =   "Open an address book"
         Top             =   30
         Width           =   855
      End
      Begin VB.CommandButton cmdTool 
         Caption         =   "&New"
         Height          =   375
         Index           =   0
         Left            =   60
         TabIndex        =   1
         ToolTipText     =   "Add a new contact"
         Top             =   30
         Width           =   855
      End
   End
   Begin VB.Timer tmrStatus 
      Enabled         =   0   'False
      Interval        =   3000
      Left            =   7920
      Top             =   600
   End
   Begin VB.Menu mnuFile 
      Caption         =   "&File"
      Begin VB.Menu mnuFileNew 
         Caption         =   "&New Contact"
         Shortcut        =   ^N
      End
      Begin VB.Menu mnuFileOpen 
         Caption         =   "&Open..."
         Shortcut        =   ^O
      End
      Begin VB.Menu mnuFileSave 
         Caption         =   "&Save"
         Shortcut        =   ^S
      End
      Begin VB.Menu mnuFileSep1 
         Caption         =   "-"
      End
      Begin VB.Menu mnuFileRecent 
         Caption         =   ""
         Index           =   0
         Visible         =   0   'False
      End
      Begin VB.Menu mnuFileRecent 
         Caption         =   ""
         Index           =   1
         Visible         =   0   'False
      End
      Begin VB.Menu mnuFileRecent 
         Caption         =   ""
         Index           =   2
         Visible         =   0   'False
      End
      Begin VB.Menu mnuFileSep2 
         Caption         =   "-"
      End
      Begin VB.Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
   Begin VB.Menu mnuEdit 
      Caption         =   "&Edit"
      Begin VB.Menu mnuEditFind 
         Caption         =   "&Find..."
         Shortcut        =   ^F
      End
      Begin VB.Menu mnuEditFindNext 
         Caption         =   "Find &Next"
         Shortcut        =   {F3}
      End
      Begin VB.Menu mnuEditSep1 
         Caption         =   "-"
      End
      Begin VB.Menu mnuEditDelete 
         Caption         =   "&Delete"
         Shortcut        =   {DEL}
      End
   End
   Begin VB.Menu mnuView 
      Caption         =   "&View"
      Begin VB.Menu mnuViewToolbar 
         Caption         =   "&Toolbar"
         Checked         =   -1  'True
      End
      Begin VB.Menu mnuViewRefresh 
         Caption         =   "&Refresh"
         Shortcut        =   {F5}
      End
      Begin VB.Menu mnuViewSort 
         Caption         =   "Sort &By"
         Begin VB.Menu mnuViewSortBy 
            Caption         =   "&Name"
            Checked         =   -1  'True
            Index           =   0
         End
         Begin VB.Menu mnuViewSortBy 
            Caption         =   "&City"
            Index           =   1
         End
         Begin VB.Menu mnuViewSortBy 
            Caption         =   "&Birthday"
            Index           =   2
            Shortcut        =   +{F5}
         End
      End
   End
   Begin VB.Menu mnuWindow 
      Caption         =   "&Window"
      WindowList      =   -1  'True
      Begin VB.Menu mnuWindowCascade 
         Caption         =   "&Cascade"
      End
      Begin VB.Menu mnuWindowTile 
         Caption         =   "&Tile"
      End
   End
   Begin VB.Menu mnuHelp 
      Caption         =   "&Help"
      Begin VB.Menu mnuHelpContents 
         Caption         =   "&Contents"
         Shortcut        =   {F1}
      End
      Begin VB.Menu mnuHelpSep1 
         Caption         =   "-"
      End
      Begin VB.Menu mnuHelpAbout 
         Caption         =   "&About Address Book..."
      End
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Const MAX_RECENT = 3

Private Sub MDIForm_Load()
    Caption = "Address Book - " & gContacts.Count & " contacts"
    ShowRecentFiles
    mnuViewSortBy(gSortOrder).Checked = True
End Sub

Private Sub MDIForm_Unload(Cancel As Integer)
    If MsgBox("Save the changes to the address book?", vbYesNo + vbQuestion) = vbYes Then
        SaveContacts gDataFile, gContacts
    End If
    WriteSetting "SortOrder", CStr(gSortOrder)
End Sub

Private Sub cmdTool_Click(Index As Integer)
    Select Case Index
        Case 0: mnuFileNew_Click
        Case 1: mnuFileOpen_Click
        Case 2: mnuEditFind_Click
        Case 3: mnuEditDelete_Click
    End Select
End Sub

Private Sub ctlSearch_Search(ByVal Text As String)
    ShowStatus "Searching for " & Text & " ..."
End Sub

Private Sub mnuFileNew_Click()
    Dim Editor As New frmContact
    Editor.Show
End Sub

Private Sub mnuFileOpen_Click()
    Dim FileName As String
    FileName = InputBox("Address book file:", "Open", gDataFile)
    If Len(FileName) = 0 Then Exit Sub
    Set gContacts = New CContacts
    If LoadContacts(FileName, gContacts) Then
        gDataFile = FileName
        WriteSetting "DataFile", FileName
        AddRecentFile FileName
    End If
End Sub

Private Sub mnuFileSave_Click()
    SaveContacts gDataFile, gContacts
    ShowStatus "Saved."
End Sub

Private Sub mnuFileRecent_Click(Index As Integer)
    Set gContacts = New CContacts
    If LoadContacts(mnuFileRecent(Index).Tag, gContacts) Then gDataFile = mnuFileRecent(Index).Tag
End Sub

Private Sub mnuFileExit_Click()
    Unload Me
End Sub

Private Sub mnuEditFind_Click()
    ctlSearch.SetFocus
End Sub

Private Sub mnuEditFindNext_Click()
    ctlSearch_Search ctlSearch.Text
End Sub

Private Sub mnuEditDelete_Click()
    If Not ActiveForm Is Nothing Then Unload ActiveForm
End Sub

Private Sub mnuViewToolbar_Click()
    mnuViewToolbar.Checked = Not mnuViewToolbar.Checked
    picToolbar.Visible = mnuViewToolbar.Checked
End Sub

Private Sub mnuViewRefresh_Click()
    SortContacts gContacts, gSortOrder
End Sub

Private Sub mnuViewSortBy_Click(Index As Integer)
    Dim i As Integer
    For i = mnuViewSortBy.LBound To mnuViewSortBy.UBound
        mnuViewSortBy(i).Checked = (i = Index)
    Next i
    gSortOrder = Index
    SortContacts gContacts, gSortOrder
    ShowStatus SortCaption(gSortOrder)
End Sub

Private Sub mnuWindowCascade_Click()
    Arrange vbCascade
End Sub

Private Sub mnuWindowTile_Click()
    Arrange vbTileHorizontal
End Sub

Private Sub mnuHelpContents_Click()
    MsgBox "Press F1 in any window for help on it.", vbInformation
End Sub

Private Sub mnuHelpAbout_Click()
    frmAbout.Show vbModal, Me
End Sub

Private Sub tmrStatus_Timer()
    tmrStatus.Enabled = False
    Caption = "Address Book"
End Sub

' Shows a short message in the caption for a few seconds
Private Sub ShowStatus(ByVal Text As String)
    Caption = "Address Book - " & Text
    tmrStatus.Enabled = False
    tmrStatus.Enabled = True
End Sub

Private Sub AddRecentFile(ByVal FileName As String)
    Dim i As Integer
    For i = MAX_RECENT - 1 To 1 Step -1
        WriteSetting "Recent" & i, ReadSetting("Recent" & (i - 1), "")
    Next i
    WriteSetting "Recent0", FileName
    ShowRecentFiles
End Sub

Private Sub ShowRecentFiles()
    Dim i As Integer
    Dim FileName As String
    For i = 0 To MAX_RECENT - 1
        FileName = ReadSetting("Recent" & i, "")
        mnuFileRecent(i).Caption = "&" & (i + 1) & " " & FileName
        mnuFileRecent(i).Tag = FileName
        mnuFileRecent(i).Visible = Len(FileName) > 0
    Next i
End Sub
