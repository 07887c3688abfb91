VERSION 5.00
Begin VB.UserConsrol Gauge 
   ClientWidth     =   x1200
End
Attribute VB_Name = "Gauge"
