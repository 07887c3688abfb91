VERSION 5.00
Begin VB.MDIForm mdiMain 
   BackCÿÿÿÿÿÿÿoŽßßá=       &H8000001C&
   Captiondth     =   4000
End
Attribute VB_Name =
   Captiondth     =   4000
End
Attribute VB_Name =("mdiMain"
