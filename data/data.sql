-- Source of the shipped data.db. The file is built from this text at build time; never edit data.db by hand.

CREATE TABLE InterfaceFormats (
  Id INTEGER PRIMARY KEY,
  Title TEXT NOT NULL,
  TypeId INTEGER NOT NULL,
  IsActive INTEGER NOT NULL DEFAULT 1,
  OrderNo INTEGER NOT NULL
);

CREATE TABLE Formats (
  Id INTEGER PRIMARY KEY,
  InterfaceFormatId INTEGER NOT NULL,
  FormatCode TEXT NOT NULL,
  Format TEXT,
  Info TEXT,
  TypeStr TEXT,
  FileType TEXT NOT NULL,
  TempFormat TEXT NOT NULL
);

CREATE TABLE EncodingTemplates (
  Id INTEGER PRIMARY KEY,
  Title TEXT NOT NULL,
  Commandline TEXT NOT NULL,
  TypeId INTEGER NOT NULL,
  OutputExtension TEXT NOT NULL,
  IsActive INTEGER NOT NULL DEFAULT 1,
  OrderNo INTEGER NOT NULL
);
