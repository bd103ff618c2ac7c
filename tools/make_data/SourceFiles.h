#pragma once
// The text sources under data/ (UTF-8, readable in git) as the program reads
// them: XML and ini files in GBK, without a byte-order mark or an XML
// declaration. Other files are copied as they are.
#include <string>

class DataSet;

// Converts one text file's bytes; false when a character has no GBK form.
bool ConvertSourceText(const std::string& utf8, bool isXml, std::string* gbk);

// Writes every file below sourceFolder into the data set (same relative
// paths, walked in sorted order). A missing folder writes nothing.
bool WriteSourceFiles(const std::string& sourceFolder, DataSet& data);
