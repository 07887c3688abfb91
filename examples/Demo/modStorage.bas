Attribute VB_Name = "modStorage"
' Reading and writing the contacts file (comma separated, one contact per line)
Option Explicit

Private Const FIELD_COUNT = 6

' Loads the contacts file; False when it could not be read
Public Function LoadContacts(ByVal FileName As String, ByVal List As CContacts) As Boolean
    Dim FileNo As Integer
    Dim CsvLine As String
    Dim Contact As CContact

    On Error GoTo ErrLoad
    If Dir$(FileName) = "" Then Exit Function
    FileNo = FreeFile
    Open FileName For Input As #FileNo
    Do While Not EOF(FileNo)
        Line Input #FileNo, CsvLine
        If Len(Trim$(CsvLine)) > 0 And Left$(CsvLine, 1) <> ";" Then
            Set Contact = ParseCsvLine(CsvLine)
            If Not Contact Is Nothing Then List.Add Contact
        End If
    Loop
    Close #FileNo
    LoadContacts = True
    Exit Function

ErrLoad:
    MsgBox "The contacts file could not be read:" & vbCrLf & Err.Description, vbExclamation
    If FileNo <> 0 Then Close #FileNo
    LoadContacts = False
End Function

' Splits one line of the file into a contact
Public Function ParseCsvLine(ByVal CsvLine As String) As CContact
    Dim Fields() As String
    Dim Contact As CContact
10  Fields = SplitFields(CsvLine)
20  If UBound(Fields) < FIELD_COUNT - 1 Then Exit Function
30  Set Contact = New CContact
40  Contact.Name = Fields(0)
50  Contact.Street = Fields(1)
60  Contact.City = Fields(2)
70  Contact.Phone = Fields(3)
80  If IsDate(Fields(4)) Then Contact.Birthday = CDate(Fields(4))
90  Contact.Kind = Val(Fields(5))
100 Set ParseCsvLine = Contact
End Function

Public Sub SaveContacts(ByVal FileName As String, ByVal List As CContacts)
    Dim FileNo As Integer
    Dim Contact As CContact
    FileNo = FreeFile
    Open FileName For Output As #FileNo
    Print #FileNo, "; Address Book " & App.Major & "." & App.Minor
    For Each Contact In List
        Print #FileNo, Quoted(Contact.Name); ","; Quoted(Contact.Street); ","; _
            Quoted(Contact.City); ","; Quoted(Contact.Phone); ","; _
            Format$(Contact.Birthday, "yyyy-mm-dd"); ","; CStr(Contact.Kind)
    Next
    Close #FileNo
End Sub

' Splits at commas outside quotes; doubled quotes stand for one
Private Function SplitFields(ByVal CsvLine As String) As String()
    Dim Result() As String
    Dim Count As Long, Pos As Long
    Dim InQuotes As Boolean
    Dim Char As String, Field As String
    ReDim Result(0)
    For Pos = 1 To Len(CsvLine)
        Char = Mid$(CsvLine, Pos, 1)
        If Char = """" Then
            If InQuotes And Mid$(CsvLine, Pos + 1, 1) = """" Then
                Field = Field & """"
                Pos = Pos + 1
            Else
                InQuotes = Not InQuotes
            End If
        ElseIf Char = "," And Not InQuotes Then
            Result(Count) = Field
            Count = Count + 1
            ReDim Preserve Result(Count)
            Field = ""
        Else
            Field = Field & Char
        End If
    Next Pos
    Result(Count) = Field
    SplitFields = Result
End Function

Private Function Quoted(ByVal Text As String) As String
    Dim Pos As Long
    Pos = InStr(Text, """")
    Do While Pos > 0
        Text = Left$(Text, Pos) & Mid$(Text, Pos)
        Pos = InStr(Pos + 2, Text, """")
    Loop
    Quoted = """" & Text & """"
End Function
