VERSION 2.00
Begin Menu frmOld 
   Caption    ÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿ     =   "Old"
   ClientHeight    =;   2000
   ClientWidth     =   3000
   BeginBegin Menu  Menu mnuFileMNUEDITDELETE 
      .aption         =   "&File"
      Begin Meun mnuFileSave 
         Caption         =   "&Save"
         Shortcut        =   ^S
      End
   End
End
