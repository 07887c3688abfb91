VERSION 5.00
Begin VB.Form frmContact 
   Caption         =   "Contact"
   ClientHeight    =   4335
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   6375
   LinkTopic       =   "Form1"
   MDIChild        =   -1  'True
   ScaleHeight     =   4335
   ScaleWidth      =   6375
   Begin VB.PictureBox picPhoto 
      Height          =   1815
      Left            =   4560
      ScaleHeight     =   117
      ScaleMode       =   3  'Pixel
      ScaleWidth      =   101
      TabIndex        =   15
      TabStop         =   0   'False
      Top             =   240
      Width           =   1575
      Begin VB.Image imgPhoto 
         Height          =   101
         Left            =   8
         Stretch         =   -1  'True
         Top             =   8
         Width           =   85
      End
      Begin VB.Label lblNoPhoto 
         Alignment       =   2  'Center
         BackStyle       =   0  'Transparent
         Caption         =   "(no photo)"
         Height          =   17
         Left            =   4
         TabIndex        =   16
         Top             =   50
         Width           =   93
      End
   End
   Begin VB.Frame fraAddress 
      Caption         =   "Address"
      Height          =   2175
      Left            =   240
      TabIndex        =   0
      Top             =   120
      Width           =   4095
      Begin VB.TextBox txtField 
         Height          =   285
         Index           =   3
         Left            =   1200
         TabIndex        =   8
         Top             =   1680
         Width           =   2655
      End
      Begin VB.TextBox txtField 
         Height          =   285
         Index           =   2
         Left            =   1200
         TabIndex        =   6
         Top             =   1260
         Width           =   2655
      End
      Begin VB.TextBox txtField 
         Height          =   285
         Index           =   1
         Left            =   1200
         TabIndex        =   4
         Top             =   840
         Width           =   2655
      End
      Begin VB.TextBox txtField 
         Height          =   285
         Index           =   0
         Left            =   1200
         TabIndex        =   2
         Top             =   420
         Width           =   2655
      End
      Begin VB.Label lblField 
         Caption         =   "&Phone:"
         Height          =   255
         Index           =   3
         Left            =   240
         TabIndex        =   7
         Top             =   1710
         Width           =   855
      End
      Begin VB.Label lblField 
         Caption         =   "&City:"
         Height          =   255
         Index           =   2
         Left            =   240
         TabIndex        =   5
         Top             =   1290
         Width           =   855
      End
      Begin VB.Label lblField 
         Caption         =   "&Street:"
         Height          =   255
         Index           =   1
         Left            =   240
         TabIndex        =   3
         Top             =   870
         Width           =   855
      End
      Begin VB.Label lblField 
         Caption         =   "&Name:"
         Height          =   255
         Index           =   0
         Left            =   240
         TabIndex        =   1
         Top             =   450
         Width           =   855
      End
   End
   Begin VB.Frame fraKind 
      Caption         =   "Kind"
      Height          =   1215
      Left            =   240
      TabIndex        =   9
      Top             =   2400
      Width           =   2055
      Begin VB.OptionButton optKind 
         Caption         =   "Family"
         Height          =   255
         Index           =   2
         Left            =   240
         TabIndex        =   12
         Top             =   840
         Width           =   1575
      End
      Begin VB.OptionButton optKind 
         Caption         =   "Business"
         Height          =   255
         Index           =   1
         Left            =   240
         TabIndex        =   11
         Top             =   570
         Width           =   1575
      End
      Begin VB.OptionButton optKind 
         Caption         =   "Private"
         Height          =   255
         Index           =   0
         Left            =   240
         TabIndex        =   10
         Top             =   300
         Value           =   -1  'True
         Width           =   1575
      End
   End
   Begin VB.ComboBox cboBirthMonth 
      Height          =   315
      Left            =   2520
      Style           =   2  'Dropdown List
      TabIndex        =   13
      Top             =   2760
      Width           =   1815
   End
   Begin VB.CheckBox chkFavorite 
      Caption         =   "&Favorite"
      Height          =   255
      Left            =   2520
      TabIndex        =   14
      Top             =   3240
      Width           =   1815
   End
   Begin VB.CommandButton cmdCancel 
      Cancel          =   -1  'True
      Caption         =   "Cancel"
      Height          =   375
      Left            =   5040
      TabIndex        =   18
      Top             =   3840
      Width           =   1095
   End
   Begin VB.CommandButton cmdOK 
      Caption         =   "OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   3840
      TabIndex        =   17
      Top             =   3840
      Width           =   1095
   End
   Begin VB.Line linSeparator 
      BorderColor     =   &H80000010&
      X1              =   240
      X2              =   6120
      Y1              =   3720
      Y2              =   3720
   End
   Begin VB.Label lblBirthMonth 
      Caption         =   "&Birthday month:"
      Height          =   255
      Left            =   2520
      TabIndex        =   19
      Top             =   2460
      Width           =   1815
   End
   Begin VB.Menu mnuContext 
      Caption         =   "Context"
      Visible         =   0   'False
      Begin VB.Menu mnuContextCopy 
         Caption         =   "&Copy"
         Shortcut        =   ^C
      End
      Begin VB.Menu mnuContextPaste 
         Caption         =   "&Paste"
         Shortcut        =   ^V
      End
      Begin VB.Menu mnuContextSep1 
         Caption         =   "-"
      End
      Begin VB.Menu mnuContextClear 
         Caption         =   "C&lear"
      End
   End
End
Attribute VB_Name = "frmContact"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private mContact As CContact
Private mFocusField As Integer

' Opens the editor on an existing contact
Public Sub Edit(ByVal Contact As CContact)
    Set mContact = Contact
    txtField(0).Text = Contact.Name
    txtField(1).Text = Contact.Street
    txtField(2).Text = Contact.City
    txtField(3).Text = Contact.Phone
    optKind(Contact.Kind).Value = True
    If Contact.Birthday <> 0 Then cboBirthMonth.ListIndex = Month(Contact.Birthday) - 1
    Set imgPhoto.Picture = Contact.Photo
    lblNoPhoto.Visible = (Contact.Photo Is Nothing)
    Show
End Sub

Private Sub Form_Load()
    Dim i As Integer
    For i = 1 To 12
        cboBirthMonth.AddItem Format$(DateSerial(2000, i, 1), "mmmm")
    Next i
End Sub

Private Sub cmdOK_Click()
    If Len(Trim$(txtField(0).Text)) = 0 Then
        MsgBox "Please enter a name.", vbExclamation
        txtField(0).SetFocus
        Exit Sub
    End If
    If mContact Is Nothing Then
        Set mContact = New CContact
        gContacts.Add mContact
    End If
    mContact.Name = txtField(0).Text
    mContact.Street = txtField(1).Text
    mContact.City = txtField(2).Text
    mContact.Phone = txtField(3).Text
    mContact.Kind = SelectedKind()
    Unload Me
End Sub

Private Sub cmdCancel_Click()
    Unload Me
End Sub

Private Function SelectedKind() As ContactKind
    Dim i As Integer
    For i = optKind.LBound To optKind.UBound
        If optKind(i).Value Then SelectedKind = i
    Next i
End Function

Private Sub txtField_GotFocus(Index As Integer)
    mFocusField = Index
    txtField(Index).SelStart = 0
    txtField(Index).SelLength = Len(txtField(Index).Text)
End Sub

Private Sub txtField_MouseUp(Index As Integer, Button As Integer, Shift As Integer, _
                             X As Single, Y As Single)
    If Button = vbRightButton Then
        mFocusField = Index
        PopupMenu mnuContext
    End If
End Sub

Private Sub mnuContextCopy_Click()
    Clipboard.Clear
    Clipboard.SetText txtField(mFocusField).SelText
End Sub

Private Sub mnuContextPaste_Click()
    txtField(mFocusField).SelText = Clipboard.GetText
End Sub

Private Sub mnuContextClear_Click()
    txtField(mFocusField).Text = ""
End Sub
