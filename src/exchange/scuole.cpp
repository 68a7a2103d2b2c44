/*
 * Reads one school row by its id and turns a platform::Errore, which it raises itself when there
 * is no row, into a shown message and an empty optional.
 */
#include "exchange/scuole.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

namespace exchange {

std::optional<Scuola> Leggi_Scuola(platform::Ambiente& ambiente, const QString& id) {
  const QString nomeSub = QStringLiteral("Leggi_Id_Scuola_Istituto");
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_user_id, fs_user_tipo, fs_user_nome, fs_user_com_id, fs_user_ordine, "
                       "fs_user_cod_mec, fs_user_cod_mecd FROM tb_usr_user WHERE fs_user_id = ?"),
        {id});
    if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
    const auto t = [&](int i) { return platform::text::valueToText(rs.value(i)); };
    // The positions follow the columns of the SELECT and the members of Scuola. All are texts, so
    // a column moved in one place only would compile and fill the wrong fields.
    Scuola s{t(0), t(1), t(2), t(3), t(4), t(5), t(6)};
    rs.close();
    return s;
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  }
  return std::nullopt;
}

}  // namespace exchange
