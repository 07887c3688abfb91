VERSION 5.00OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   3
      TabIndex        =   0
      Top             =   2400
      Width           =   1215
   End
   Begin VB.Line l &MibÎteB V_Name = "mdiMain" BackColor     8=   -1  'True
      Height =   40  =   &H8000000C&
 
   Width           =   3330
End
Attribute VB_Name = "Old"
B_NiMmdiMain"a

