VERSION 5.00
Begin VB.Form Form2 
End
Attribute VB_Name = "Form1"
