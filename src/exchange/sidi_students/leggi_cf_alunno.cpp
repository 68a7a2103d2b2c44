/*
 * Looks up one student, by fs_alu_cf or by highest id, and converts between the stored text id and
 * its number. The highest-id search reads all ids, compares them through Numero_Id_Alunno, then
 * reads the winning row by its stored text. Exceptions end in a message here, so a caller learns
 * from ok that nothing was found, but not that a read failed.
 */
#include "exchange/sidi_students/leggi_cf_alunno.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

namespace exchange::sidi_students {

// The whole trimmed text must be a number: "00000123" gives 123, while "12A" and "-5" give 0.
long long Numero_Id_Alunno(const QString& idAlunno) {
  bool ok = false;
  const long long n = idAlunno.trimmed().toLongLong(&ok);
  return ok && n > 0 ? n : 0;
}

QString Id_Alunno(long long numero) {
  return (QStringLiteral("00000000") + QString::number(numero < 0 ? -numero : numero)).right(8);
}

void Leggi_CF_Alunno(platform::Ambiente& ambiente, int& ok, int Tp_Let, const QString& id, QString& Id_Alu,
                     QString& Sc_Alu) {
  const QString nomeSub = QStringLiteral("Leggi_CF_Alunno");
  ok = 0;
  try {
    platform::db::Recordset rs;
    if (Tp_Let == 0) {
      rs = ambiente.connessione().query(
          QStringLiteral("SELECT fs_alu_id, fs_alu_sc_id FROM tb_alu_alunni WHERE fs_alu_cf = ?"), {id});
    } else {
      // The greatest id as a number: ids of another width (a hand-made "123") must not hide behind
      // "00000099" as they would in the text order of the column.
      platform::db::Recordset tutti =
          ambiente.connessione().query(QStringLiteral("SELECT fs_alu_id FROM tb_alu_alunni"));
      QString massimo;
      long long numeroMassimo = -1;
      bool trovato = false;
      for (; !tutti.eof(); tutti.moveNext()) {
        const QString candidato = tutti.text(QStringLiteral("fs_alu_id"));
        const long long n = Numero_Id_Alunno(candidato);
        // On equal numbers the greater text wins, so "123" beats "00000123" whatever order the
        // rows arrive in.
        if (!trovato || n > numeroMassimo || (n == numeroMassimo && candidato > massimo)) {
          massimo = candidato;
          numeroMassimo = n;
          trovato = true;
        }
      }
      if (!trovato) {
        ok = 1;
        return;
      }
      rs = ambiente.connessione().query(
          QStringLiteral("SELECT fs_alu_id, fs_alu_sc_id FROM tb_alu_alunni WHERE fs_alu_id = ?"), {massimo});
    }
    if (rs.eof()) {
      ok = 1;
      return;
    }
    // Set before the null check, so a student without a school still hands its id to the caller.
    Id_Alu = rs.text(QStringLiteral("fs_alu_id"));
    if (rs.isNull(QStringLiteral("fs_alu_sc_id"))) throw platform::Errore(platform::codici::UsoNonValidoNull);
    Sc_Alu = rs.text(QStringLiteral("fs_alu_sc_id"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  }
}

}  // namespace exchange::sidi_students
