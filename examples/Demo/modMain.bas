Attribute VB_Name = "modMain"
'=============================================================
' Address Book - start-up, shared declarations and helpers
'=============================================================
Option Explicit

#If Win32 Then
Public Declare Function GetPrivateProfileString Lib "kernel32" _
    Alias "GetPrivateProfileStringA" (ByVal lpApplicationName As String, _
    ByVal lpKeyName As Any, ByVal lpDefault As String, _
    ByVal lpReturnedString As String, ByVal nSize As Long, _
    ByVal lpFileName As String) As Long
Public Declare Function WritePrivateProfileString Lib "kernel32" _
    Alias "WritePrivateProfileStringA" (ByVal lpApplicationName As String, _
    ByVal lpKeyName As Any, ByVal lpString As Any, _
    ByVal lpFileName As String) As Long
#Else
Public Declare Function GetPrivateProfileString Lib "Kernel" _
    (ByVal lpApplicationName As String, ByVal lpKeyName As Any, _
    ByVal lpDefault As String, ByVal lpReturnedString As String, _
    ByVal nSize As Integer, ByVal lpFileName As String) As Integer
#End If

Public Const APP_SECTION = "AddressBook"
Public Const DEFAULT_FILE = "contacts.csv"

Public Enum SortOrder
    sortByName = 0
    sortByCity = 1
    sortByBirthday = 2
End Enum

Public gContacts As CContacts
Public gDataFile As String
Public gSortOrder As SortOrder

' Entry point of the application
Sub Main()
    Set gContacts = New CContacts
    gDataFile = ReadSetting("DataFile", App.Path & "\" & DEFAULT_FILE)
    gSortOrder = Val(ReadSetting("SortOrder", "0"))
    If LoadContacts(gDataFile, gContacts) Then
        SortContacts gContacts, gSortOrder
    End If
    frmMain.Show
End Sub

' Reads one value of the settings file
Public Function ReadSetting(ByVal Key As String, ByVal DefaultValue As String) As String
    Dim Buffer As String
    Dim Length As Long
    Buffer = String$(255, 0)
    Length = GetPrivateProfileString(APP_SECTION, Key, DefaultValue, Buffer, Len(Buffer), _
        App.Path & "\AddrBook.ini")
    ReadSetting = Left$(Buffer, Length)
End Function

Public Sub WriteSetting(ByVal Key As String, ByVal Value As String)
    WritePrivateProfileString APP_SECTION, Key, Value, App.Path & "\AddrBook.ini"
End Sub

' The text a sort order shows in the status line
Public Function SortCaption(ByVal Order As SortOrder) As String
    Select Case Order
        Case sortByName
            SortCaption = "sorted by name"
        Case sortByCity
            SortCaption = "sorted by city"
        Case sortByBirthday
            SortCaption = "sorted by birthday"
        Case Else
            SortCaption = ""
    End Select
End Function

' Simple insertion sort; address books are small
Public Sub SortContacts(ByVal List As CContacts, ByVal Order As SortOrder)
    Dim i As Long, j As Long
    Dim Current As CContact
    For i = 2 To List.Count
        Set Current = List.Item(i)
        j = i - 1
NextCompare:
        If j < 1 Then GoTo Place
        If SortKey(List.Item(j), Order) <= SortKey(Current, Order) Then GoTo Place
        j = j - 1
        GoTo NextCompare
Place:
        List.Move i, j + 1
    Next i
End Sub

Private Function SortKey(ByVal Contact As CContact, ByVal Order As SortOrder) As String
    Select Case Order
        Case sortByCity: SortKey = UCase$(Contact.City & " " & Contact.Name)
        Case sortByBirthday: SortKey = Format$(Contact.Birthday, "mmdd")
        Case Else: SortKey = UCase$(Contact.Name)
    End Select
End Function
