Attribute VB_Name = "Unix"
Option Explicit

Sub Main()
    Debug.Print "hi" _
        & " there"
End Sub