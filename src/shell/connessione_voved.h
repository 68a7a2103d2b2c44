#pragma once

namespace platform {
class Ambiente;
}

namespace shell {

// Opens Connessione_Voved as the local settings choose (section "AMBIENTE"): "Tipo_Data_Base"
// "SQLITE" with the file "File_Data_Base", or "ODBC" with the data source "Origine_Dati" ("voved" by
// default), whose own configuration gives the login. On failure it tells the person (critical icon)
// and throws Fine_Programma.
void Apri_Data_Base_Voved(platform::Ambiente& ambiente);

}  // namespace shell
