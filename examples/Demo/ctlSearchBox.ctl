VERSION 5.00
Begin VB.UserControl ctlSearchBox 
   ClientHeight    =   375
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   3015
   ScaleHeight     =   375
   ScaleWidth      =   3015
   Begin VB.CommandButton cmdGo 
      Caption         =   "Go"
      Default         =   -1  'True
      Height          =   345
      Left            =   2400
      TabIndex        =   1
      Top             =   15
      Width           =   615
   End
   Begin VB.TextBox txtQuery 
      Height          =   315
      Left            =   0
      TabIndex        =   0
      Top             =   30
      Width           =   2340
   End
End
Attribute VB_Name = "ctlSearchBox"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = False
Option Explicit

' Raised when the user asks for a search
Event Search(ByVal Text As String)
Attribute Search.VB_Description = "Raised when the user presses Go or Enter."

Public Property Get Text() As String
Attribute Text.VB_UserMemId = 0
    Text = txtQuery.Text
End Property

Public Property Let Text(ByVal NewText As String)
    txtQuery.Text = NewText
    PropertyChanged "Text"
End Property

Private Sub cmdGo_Click()
    If Len(Trim$(txtQuery.Text)) > 0 Then RaiseEvent Search(Trim$(txtQuery.Text))
End Sub

Private Sub UserControl_Resize()
    On Error Resume Next
    txtQuery.Width = ScaleWidth - cmdGo.Width - 60
    cmdGo.Left = ScaleWidth - cmdGo.Width
End Sub

Private Sub UserControl_ReadProperties(PropBag As PropertyBag)
    txtQuery.Text = PropBag.ReadProperty("Text", "")
End Sub

Private Sub UserControl_WriteProperties(PropBag As PropertyBag)
    PropBag.WriteProperty "Text", txtQuery.Text, ""
End Sub
