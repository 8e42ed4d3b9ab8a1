#pragma once
// Every command of the program by name: the main menu (resource 100), the speed bar, the
// accelerators and the objects' pop-up menus (101 to 112). The menu resource tables carry the
// numbers; all other code uses these names.

enum TCommand : int {
  // ---- File
  cmNew = 101,
  cmOpen = 102,
  cmSave = 103,
  cmSaveAs = 104,
  cmPrint = 105,
  cmPrintPreview = 106,
  cmPrinterSetup = 107,
  cmExit = 108,
  cmClose = 109,
  cmNewFromSample = 110,
  cmOpenRecent = 111,  // the item that holds the list of recent files
  cmExport = 112,

  // ---- Edit
  cmCut = 201,
  cmCopy = 202,
  cmPaste = 203,
  cmPasteWithPosition = 204,
  cmPasteLink = 205,
  cmInsertObject = 206,
  cmPasteAlignLeft = 220,
  cmPasteAlignRight = 221,
  cmPasteAlignTop = 222,
  cmPasteAlignBottom = 223,
  cmPasteWidth = 230,
  cmPasteHeight = 231,
  cmPasteBoth = 232,
  cmUndo = 280,
  cmMark = 281,
  cmRevert = 282,
  cmRedo = 283,
  // Several selected objects against each other (Layout, Align Objects)
  cmAlignObjectsLeft = 290,
  cmAlignObjectsCentres = 291,
  cmAlignObjectsRight = 292,
  cmAlignObjectsTop = 293,
  cmAlignObjectsMiddles = 294,
  cmAlignObjectsBottom = 295,
  cmDistributeAcross = 296,
  cmDistributeDown = 297,

  // ---- Layout
  cmShowRulers = 240,
  cmDefineGrid = 250,
  cmShowGrid = 251,
  cmSnapping = 252,
  cmLockAll = 260,
  cmUnlockAll = 261,

  // ---- Objects: the add commands (each kind's row in the table of kinds names its own)
  cmAddText = 301,
  cmAddBitmap = 302,
  cmAddSerial = 303,
  cmAddImport = 304,
  cmAddRectangle = 310,
  cmAddCircle = 311,
  cmAddEllipse = 312,
  cmAddSquare = 315,
  cmAddRoundRect = 316,
  cmAddDate = 308,
  cmAddTime = 309,
  cmAddClipText = 331,
  cmAddCommonInput = 338,
  cmAddUniqueInput = 339,
  cmAddMetaFile = 370,
  cmAddBarcode = 340,
  cmAddLine = 341,
  cmAddComposedText = 342,
  cmModifyProperties = 305,
  cmDeleteObject = 306,
  cmRightMouseHint = 307,  // "(Also Right Mouse Button)": always greyed

  // ---- Labels
  cmSelectLabelType = 401,
  cmAddLabelDefinition = 402,
  cmModifyLabelDefinition = 403,
  cmDeleteLabelDefinition = 404,
  cmCalibratePrinter = 405,
  cmLabelPrinterFeed = 406,

  // ---- Window
  cmCascade = 801,
  cmTile = 802,
  cmArrangeIcons = 803,
  cmTileOnTop = 804,

  // ---- Help
  cmHelpIndex = 901,
  cmUsingHelp = 905,
  cmWorkspaceGraphics = 956,
  cmAbout = 999,

  // ---- keys of the accelerator table
  cmMoveLeft = 4000,
  cmMoveRight = 4001,
  cmMoveUp = 4002,
  cmMoveDown = 4003,
  cmSizeLeft = 4010,
  cmSizeRight = 4011,
  cmSizeUp = 4012,
  cmSizeDown = 4013,
  cmDeselectAll = 4020,
  cmSelectAll = 4021,
  cmZoomIn = 4030,
  cmZoomOut = 4031,
  cmZoomActualSize = 4032,  // 100 %

  // ---- the objects' pop-up menus
  cmChangeText = 1001,  // also an input or import field's definition
  cmLeftAligned = 1002,
  cmCentered = 1003,
  cmRightAligned = 1004,
  cmChangeFont = 1005,
  cmForeColor = 1006,
  cmBackColor = 1007,
  cmShrinkToFit = 1008,  // text kinds: smaller text where it would not fit its frame
  cmTransparent = 1009,  // text kinds and shapes: no background, what lies below shows
  cmBarcodeProperties = 1010,
  cmLineProperties = 1011,
  cm0Degrees = 1101,  // 1101 to 1104: 0, 90, 180 and 270 degrees
  cm90Degrees = 1102,
  cm180Degrees = 1103,
  cm270Degrees = 1104,
  cmOriginalSize = 2001,
  cmBorderWidth = 3001,          // shapes
  cmOriginalAspectRatio = 3001,  // pictures and OLE objects
  cmServerSize = 3002,
  cmDateStyle = 5001,
  cmTimeStyle = 6001,
  cmSerialStyle = 6999,
  cmAlignLeft = 7001,
  cmCentreHorizontally = 7002,
  cmAlignRight = 7003,
  cmAlignTop = 7101,
  cmCentreVertically = 7102,
  cmAlignBottom = 7103,
  cmAutoWidth = 8001,   // 8001 to 8004: 1/1 to 1/4 of the label's width
  cmAutoHeight = 8101,  // 8101 to 8104
  cmSizeFrameToText = 8200,
  cmBringToFront = 9000,
  cmSendToBack = 9001,
  cmLockPosition = 9500,
  cmActivateOle = 9600,
  cmPictureFileItem = 9999,  // the greyed file name at the end of a picture's menu
};
