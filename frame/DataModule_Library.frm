# The library's data module: the connection every query of the library runs on, the languages
# the translated forms follow and the grid pack's localizer.
form DataModule_Library TDataModule_Library
  OnCreate = DataModuleCreate
  TsiLangDispatcher siLangDispatcher_Main
    LangNames = "Portuguese", "Spanish", "English"
  end
  TDatabase Database1
    DatabaseName = "Data_Base"
    DriverName = "ORACLE"
    LoginPrompt = False
    SessionName = "Default"
    AfterConnect = Database1AfterConnect
  end
  TcxLocalizer cxLocalizer
  end
end
