Attribute VB_Name = "Module1"
Option Explicit
' Declarations come first.
Private Declare Function GetTickCount Lib "kernel32" () As Long
Public Const APP_NAME As String = "Demo"
Private mCount As Long
#Const DEBUGGING = 1

' Adds two numbers.
Public Function Add(ByVal a As Long, _
                    ByVal b As Long) As Long
Attribute Add.VB_Description = "Adds two numbers"
    Add = a + b
End Function

Private Sub Main()
10  On Error GoTo Failed
20  mCount = Add(1, 2): Debug.Print mCount
#If DEBUGGING Then
    Debug.Print "debugging"
#End If
    Exit Sub
Failed:
    MsgBox Err.Description
End Sub

Public Property Get Count() As Long
    Count = mCount
End Property

Public Property Let Count(ByVal value As Long)
    mCount = value
End Property
