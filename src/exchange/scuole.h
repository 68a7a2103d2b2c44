#pragma once

// The schools of the installation as the exchange windows read them (tb_usr_user).

#include <QString>

#include <optional>

namespace platform {
class Ambiente;
}

namespace exchange {

struct Scuola {
  QString id;
  QString tipo;
  QString nome;
  QString comuneId;  // fs_user_com_id
  QString ordine;    // fs_user_ordine
  QString codMec;    // fs_user_cod_mec
  QString codMecd;   // fs_user_cod_mecd
};

// The school `id`. When it is missing or cannot be read, the common error report naming
// "Leggi_Id_Scuola_Istituto" is shown and nothing is given.
std::optional<Scuola> Leggi_Scuola(platform::Ambiente& ambiente, const QString& id);

}  // namespace exchange
