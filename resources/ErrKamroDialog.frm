VERSION 5.00
Begin VB.Form ErrKamro 
   BorderStyle     =   3  'Fixed Dialog
   Caption         =   "ERROR !"
   ClientHeight    =   7560
   ClientLeft      =   45
   ClientTop       =   330
   ClientWidth     =   6240
   ControlBox      =   0   'False
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   MinButton       =   0   'False
   ScaleHeight     =   7560
   ScaleWidth      =   6240
   ShowInTaskbar   =   0   'False
   StartUpPosition =   2  'CenterScreen
   Begin VB.Frame framComment 
      Caption         =   "Comments:"
      Height          =   1095
      Left            =   0
      TabIndex        =   0
      Top             =   0
      Width           =   6240
      Begin VB.Label lblComment 
         Height          =   735
         Left            =   120
         TabIndex        =   1
         Top             =   240
         Width           =   6000
         WordWrap        =   -1  'True
      End
   End
   Begin VB.Frame framFehler 
      Caption         =   "Error description:"
      Height          =   1575
      Left            =   0
      TabIndex        =   2
      Top             =   1095
      Width           =   6240
      Begin VB.Label Label1 
         Alignment       =   2  'Center
         Caption         =   " ! "
         BeginProperty Font 
            Name            =   "Arial"
            Size            =   36
            Charset         =   0
            Weight          =   700
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         ForeColor       =   &H000000FF&
         Height          =   975
         Left            =   120
         TabIndex        =   3
         Top             =   300
         Width           =   735
      End
      Begin VB.Label lblErrTitel 
         Caption         =   "Error No.:"
         Height          =   255
         Index           =   0
         Left            =   1080
         TabIndex        =   4
         Top             =   240
         Width           =   1215
      End
      Begin VB.Label lblErrTitel 
         Caption         =   "Module:"
         Height          =   255
         Index           =   1
         Left            =   1080
         TabIndex        =   5
         Top             =   540
         Width           =   1215
      End
      Begin VB.Label lblErrTitel 
         Caption         =   "Procedure:"
         Height          =   255
         Index           =   2
         Left            =   1080
         TabIndex        =   6
         Top             =   840
         Width           =   1215
      End
      Begin VB.Label lblErrTitel 
         Caption         =   "Line No.:"
         Height          =   255
         Index           =   3
         Left            =   1080
         TabIndex        =   7
         Top             =   1140
         Width           =   1215
      End
      Begin VB.Label lblError 
         Height          =   255
         Index           =   0
         Left            =   2400
         TabIndex        =   8
         Top             =   240
         Width           =   3720
      End
      Begin VB.Label lblError 
         Height          =   255
         Index           =   1
         Left            =   2400
         TabIndex        =   9
         Top             =   540
         Width           =   3720
      End
      Begin VB.Label lblError 
         Height          =   255
         Index           =   2
         Left            =   2400
         TabIndex        =   10
         Top             =   840
         Width           =   3720
      End
      Begin VB.Label lblError 
         Height          =   255
         Index           =   3
         Left            =   2400
         TabIndex        =   11
         Top             =   1140
         Width           =   3720
      End
   End
   Begin VB.Frame framProgInfo 
      Caption         =   "Program info:"
      Height          =   735
      Left            =   0
      TabIndex        =   12
      Top             =   2670
      Width           =   6240
      Begin VB.Label lblProgInfo 
         Alignment       =   2  'Center
         Height          =   375
         Left            =   120
         TabIndex        =   13
         Top             =   270
         Width           =   6000
      End
   End
   Begin VB.Frame framProtocol 
      Caption         =   "Error protocol ..."
      Height          =   735
      Left            =   0
      TabIndex        =   14
      Top             =   3405
      Width           =   6240
      Begin VB.CommandButton cmdProtocol 
         Caption         =   "&Print"
         Height          =   375
         Index           =   0
         Left            =   120
         TabIndex        =   15
         Top             =   240
         Width           =   1395
      End
      Begin VB.CommandButton cmdProtocol 
         Caption         =   "&Save"
         Height          =   375
         Index           =   1
         Left            =   1620
         TabIndex        =   16
         Top             =   240
         Width           =   1395
      End
      Begin VB.CommandButton cmdProtocol 
         Caption         =   "&EMail"
         Height          =   375
         Index           =   2
         Left            =   3120
         TabIndex        =   17
         Top             =   240
         Width           =   1395
      End
      Begin VB.CommandButton cmdProtocol 
         Caption         =   "&WWW"
         Height          =   375
         Index           =   3
         Left            =   4620
         TabIndex        =   18
         Top             =   240
         Width           =   1395
      End
   End
   Begin VB.Frame framCallStack 
      Caption         =   "CallStack:"
      Height          =   2175
      Left            =   0
      TabIndex        =   19
      Top             =   4140
      Width           =   6240
      Begin VB.ListBox lstCallStack 
         Height          =   1815
         Left            =   120
         TabIndex        =   20
         Top             =   240
         Width           =   6000
      End
   End
   Begin VB.Frame framContinue 
      Caption         =   "Program continuation ..."
      Height          =   1245
      Left            =   0
      TabIndex        =   21
      Top             =   6315
      Width           =   6240
      Begin VB.CommandButton cmdContinue 
         Caption         =   "&Repeat command"
         Height          =   375
         Index           =   0
         Left            =   120
         TabIndex        =   22
         Top             =   240
         Width           =   2940
      End
      Begin VB.CommandButton cmdContinue 
         Caption         =   "Continue with &next command"
         Default         =   -1  'True
         Height          =   375
         Index           =   1
         Left            =   3180
         TabIndex        =   23
         Top             =   240
         Width           =   2940
      End
      Begin VB.CommandButton cmdContinue 
         Caption         =   "&Leave procedure"
         Height          =   375
         Index           =   2
         Left            =   120
         TabIndex        =   24
         Top             =   720
         Width           =   2940
      End
      Begin VB.CommandButton cmdContinue 
         Caption         =   "E&xit program"
         Height          =   375
         Index           =   3
         Left            =   3180
         TabIndex        =   25
         Top             =   720
         Width           =   2940
      End
   End
End
Attribute VB_Name = "ErrKamro"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
' Run-time error dialog, added to this project by ErrorKamro.
'
' The procedures that ErrorKamro instruments call ErrKamro.OnError in their
' error handler and ErrKamro.CallStack when they start. The dialog shows the
' error with module, procedure and line number, keeps the last 20 call-stack
' entries, writes an error protocol, and returns the user's choice:
' 0 repeat the statement, 1 next statement, 2 leave the procedure, 3 end.
Option Explicit

'-- START of the display settings: ErrorKamro rewrites the lines between the markers
Const ErrKamro_LogFile% = 1
Const ErrKamro_EMail$ = ""
Const ErrKamro_WWW$ = ""
Const ErrKamro_Comment$ = ""
Const ErrKamro_cmd_End% = 1
Const ErrKamro_cmd_Exit% = 1
Const ErrKamro_cmd_Next% = 1
Const ErrKamro_cmd_Resume% = 1
Const ErrKamro_fram_CallStack% = 1
Const ErrKamro_cmd_WWW% = 1
Const ErrKamro_cmd_FileSave% = 1
Const ErrKamro_cmd_EMail% = 1
Const ErrKamro_cmd_Print% = 1
Const ErrKamro_fram_Protocol% = 1
Const ErrKamro_fram_ErrInfo% = 1
Const ErrKamro_fram_ProgInfo% = 1
Const ErrKamro_fram_Comment% = 1
'-- END of the display settings

Private Type OSVERSIONINFO
    dwOSVersionInfoSize As Long
    dwMajorVersion As Long
    dwMinorVersion As Long
    dwBuildNumber As Long
    dwPlatformId As Long
    szCSDVersion As String * 128
End Type

Private Declare Function GetVersionExA Lib "kernel32" _
    (lpVersionInformation As OSVERSIONINFO) As Long
Private Declare Function ShellExecuteA Lib "shell32.dll" _
    (ByVal hwnd As Long, ByVal lpOperation As String, ByVal lpFile As String, _
     ByVal lpParameters As String, ByVal lpDirectory As String, _
     ByVal nShowCmd As Long) As Long

Private Const SW_SHOWNORMAL = 1
Private Const MAX_CALLSTACK = 20
Private Const PRINT_WIDTH = 73

Private m_Answer As Integer

' Shows the current error and returns the index of the continuation button pressed.
Public Function OnError(ByVal AktModul As String, ByVal AktProc As String) As Integer
    Dim ErrNumber As Long
    Dim ErrText As String
    Dim ErrLine As Long

    ' Read the error first: anything below may reset it.
    ErrNumber = Err.Number
    ErrText = Err.Description
    ErrLine = Erl

    lblError(0).Caption = CStr(ErrNumber) & " (" & ErrText & ")"
    lblError(1).Caption = AktModul
    lblError(2).Caption = AktProc
    lblError(3).Caption = CStr(ErrLine)

    LayoutDialog
    If ErrKamro_LogFile% = 1 Then WriteLog

    Screen.MousePointer = vbDefault
    Beep
    m_Answer = 1
    Me.Show vbModal
    OnError = m_Answer
End Function

' Records a call-stack entry, newest first; Entry becomes the entry's text.
Public Sub CallStack(Entry As String)
    Entry = Format$(Time, "hh:mm:ss") & " " & Entry
    lstCallStack.AddItem Entry, 0
    If lstCallStack.ListCount > MAX_CALLSTACK Then
        lstCallStack.RemoveItem lstCallStack.ListCount - 1
    End If
End Sub

Public Sub SetProgInfo(ByVal Info As String)
    lblProgInfo.Caption = Info
End Sub

' The part of s before its first NUL character; empty when s holds no NUL.
Public Function LPSTRToVBString(ByVal s As String) As String
    Dim n As Long

    n = InStr(s, Chr$(0))
    If n > 0 Then
        LPSTRToVBString = Left$(s, n - 1)
    Else
        LPSTRToVBString = ""
    End If
End Function

Private Sub Form_Load()
    lblComment.Caption = ErrKamro_Comment$
    lblProgInfo.Caption = App.Title & " " & App.Major & "." & App.Minor & "." & App.Revision
End Sub

Private Sub Form_QueryUnload(Cancel As Integer, UnloadMode As Integer)
    ' Only the continuation buttons end the dialog; it stays loaded for the call stack.
    If UnloadMode = vbFormControlMenu Then Cancel = True
End Sub

Private Sub cmdContinue_Click(Index As Integer)
    m_Answer = Index
    Me.Hide
End Sub

Private Sub cmdProtocol_Click(Index As Integer)
    Select Case Index
    Case 0: PrintProtocol
    Case 1: SaveProtocol
    Case 2: MailProtocol
    Case 3: OpenWebPage
    End Select
End Sub

' Stacks the shown frames from the top and fits the window around them.
Private Sub LayoutDialog()
    Dim y As Single

    y = 0
    PlaceFrame framComment, ErrKamro_fram_Comment%, y
    PlaceFrame framFehler, ErrKamro_fram_ErrInfo%, y
    PlaceFrame framProgInfo, ErrKamro_fram_ProgInfo%, y
    PlaceFrame framProtocol, ErrKamro_fram_Protocol%, y
    PlaceFrame framCallStack, ErrKamro_fram_CallStack%, y

    If ErrKamro_fram_Protocol% = 1 Then
        cmdProtocol(0).Visible = (ErrKamro_cmd_Print% = 1)
        cmdProtocol(1).Visible = (ErrKamro_cmd_FileSave% = 1)
        cmdProtocol(2).Visible = (ErrKamro_cmd_EMail% = 1)
        cmdProtocol(3).Visible = (ErrKamro_cmd_WWW% = 1)
    End If

    framContinue.Move 0, y
    y = y + framContinue.Height
    cmdContinue(0).Visible = (ErrKamro_cmd_Resume% = 1)
    cmdContinue(1).Visible = (ErrKamro_cmd_Next% = 1)
    cmdContinue(2).Visible = (ErrKamro_cmd_Exit% = 1)
    cmdContinue(3).Visible = (ErrKamro_cmd_End% = 1)

    Me.Width = Me.Width - Me.ScaleWidth + framFehler.Width
    Me.Height = Me.Height - Me.ScaleHeight + y
    Me.Move (Screen.Width - Me.Width) / 2, (Screen.Height - Me.Height) / 2
End Sub

Private Sub PlaceFrame(Box As Frame, ByVal Shown As Integer, y As Single)
    If Shown = 1 Then
        Box.Visible = True
        Box.Move 0, y
        y = y + Box.Height
    Else
        Box.Visible = False
    End If
End Sub

' The error protocol: every section, whatever the display settings hide.
Private Function ProtocolText() As String
    Dim Rule As String
    Dim Indent As String
    Dim Protocol As String
    Dim i As Integer
    Dim OsInfo As OSVERSIONINFO

    Rule = String$(70, "-") & vbCrLf
    Indent = Space$(10)

    Protocol = Rule & "E R R O R   P R O T O C O L  created by ErrorKamro" & vbCrLf & Rule
    Protocol = Protocol & UCase$(framProgInfo.Caption) & vbCrLf
    Protocol = Protocol & Indent & lblProgInfo.Caption & vbCrLf & Rule

    Protocol = Protocol & UCase$(framFehler.Caption) & vbCrLf
    For i = 0 To 3
        Protocol = Protocol & Indent & lblErrTitel(i).Caption & vbTab & lblError(i).Caption & vbCrLf
    Next i
    Protocol = Protocol & Indent & "Date/Time:" & vbTab & Format$(Date, "mm-dd-yyyy") & " / " _
        & Format$(Time, "hh:mm:ss") & vbCrLf & Rule

    Protocol = Protocol & UCase$(framCallStack.Caption) & vbCrLf
    For i = 0 To lstCallStack.ListCount - 1
        Protocol = Protocol & Indent & lstCallStack.List(i) & vbCrLf
    Next i
    Protocol = Protocol & Rule

    OsInfo.dwOSVersionInfoSize = 148
    GetVersionExA OsInfo
    Protocol = Protocol & "SYSTEM INFO:" & vbCrLf
    Protocol = Protocol & Indent & "Platform:" & vbTab
    Select Case OsInfo.dwPlatformId
    Case 2: Protocol = Protocol & "Windows NT" & vbCrLf
    Case 1: Protocol = Protocol & "Windows 95" & vbCrLf
    Case 0: Protocol = Protocol & "Win32s" & vbCrLf
    End Select
    Protocol = Protocol & Indent & "Version:" & vbTab & OsInfo.dwMajorVersion & "." _
        & OsInfo.dwMinorVersion & vbCrLf
    Protocol = Protocol & Indent & "Build:" & vbTab & (OsInfo.dwBuildNumber And &HFFFF&) & "   " _
        & LPSTRToVBString(OsInfo.szCSDVersion) & vbCrLf
    ProtocolText = Protocol & Rule
End Function

Private Function ProtocolFile(ByVal Extension As String) As String
    Dim Folder As String

    Folder = App.Path
    If Right$(Folder, 1) <> "\" Then Folder = Folder & "\"
    ProtocolFile = Folder & App.EXEName & Extension
End Function

Private Sub WriteLog()
    Dim FileNo As Integer

    On Error GoTo WriteLog_Exit
    FileNo = FreeFile
    Open ProtocolFile(".EPT") For Append As #FileNo
    Print #FileNo, ProtocolText()
    Close #FileNo
WriteLog_Exit:
End Sub

' Prints the protocol, wrapping lines longer than the page at blanks.
Private Sub PrintProtocol()
    Dim Protocol As String
    Dim TextLine As String
    Dim Word As String
    Dim PrintLine As String
    Dim LineStart As Long
    Dim LineEnd As Long
    Dim WordStart As Long
    Dim WordEnd As Long
    Dim Column As Long

    On Error GoTo PrintProtocol_Exit
    Protocol = ProtocolText() & vbCrLf
    LineStart = 1
    LineEnd = InStr(LineStart, Protocol, vbCrLf)
    Do While LineEnd > 0
        TextLine = Mid$(Protocol, LineStart, LineEnd - LineStart) & " "
        PrintLine = ""
        Column = 0
        WordStart = 1
        Do While WordStart <= Len(TextLine)
            WordEnd = InStr(WordStart, TextLine, " ")
            Word = Mid$(TextLine, WordStart, WordEnd - WordStart + 1)
            WordStart = WordEnd + 1
            Column = Column + Len(Word)
            If Column > PRINT_WIDTH Then
                If PrintLine <> "" Then
                    Printer.Print PrintLine
                    PrintLine = Space$(20)
                End If
                Column = Len(Word)
            End If
            PrintLine = PrintLine & Word
        Loop
        If PrintLine <> "" Then Printer.Print PrintLine
        LineStart = LineEnd + 2
        LineEnd = InStr(LineStart, Protocol, vbCrLf)
    Loop
    Printer.EndDoc
PrintProtocol_Exit:
End Sub

Private Sub SaveProtocol()
    Dim FileName As String
    Dim FileNo As Integer

    On Error GoTo SaveProtocol_Exit
    FileName = ProtocolFile(".ERR")
    If Dir$(FileName) <> "" Then
        If MsgBox("Overwrite existing file '" & FileName & "' ?", vbYesNo + vbQuestion) = vbNo Then
            Exit Sub
        End If
    End If
    FileNo = FreeFile
    Open FileName For Output As #FileNo
    Print #FileNo, ProtocolText();
    Close #FileNo
    MsgBox "Error protocol written to file '" & FileName & "' !"
SaveProtocol_Exit:
End Sub

Private Sub MailProtocol()
    On Error GoTo MailProtocol_Exit
    Clipboard.Clear
    Clipboard.SetText ProtocolText()
    ShellExecuteA Me.hwnd, "Open", "mailto:" & Trim$(ErrKamro_EMail$), vbNullString, _
        vbNullString, SW_SHOWNORMAL
MailProtocol_Exit:
End Sub

Private Sub OpenWebPage()
    On Error GoTo OpenWebPage_Exit
    Clipboard.Clear
    Clipboard.SetText ProtocolText()
    ShellExecuteA Me.hwnd, "Open", ErrKamro_WWW$, vbNullString, vbNullString, SW_SHOWNORMAL
OpenWebPage_Exit:
End Sub
