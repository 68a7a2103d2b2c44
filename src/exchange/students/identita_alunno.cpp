#include "exchange/students/identita_alunno.h"

#include "exchange/sidi_students/leggi_cf_alunno.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

namespace exchange::students {

void Leggi_CF_Alunno(platform::Ambiente& ambiente, int& ok, int modo, const QString& codiceFiscale, QString& idAlunno,
                     QString& idScuola, QString& nomeCompleto) {
  QString trovato = idAlunno;
  sidi_students::Leggi_CF_Alunno(ambiente, ok, modo, codiceFiscale, trovato, idScuola);
  if (ok != 0 || trovato.isEmpty()) return;
  idAlunno = trovato;
  // The name of the student found, by its id: the shared lookup gives none.
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_alu_cogn, fs_alu_nome FROM tb_alu_alunni WHERE fs_alu_id = ?"), {trovato});
    if (rs.eof()) return;
    nomeCompleto = platform::text::valueToText(rs.value(0)) + QLatin1Char(' ') + platform::text::valueToText(rs.value(1));
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_CF_Alunno"), e);
  }
}

}  // namespace exchange::students
