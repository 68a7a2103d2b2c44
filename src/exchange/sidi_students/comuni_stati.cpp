/*
 * Looks up municipalities and states through the shared output::memo_letture reader, with one key
 * and only the columns the chosen Tp needs. Both functions answer in ok and Descr: a missing row
 * gives ok 1, while an exception is shown here and leaves ok 0 with an empty Descr, so ok 0 alone
 * does not prove that a value was found.
 */
#include "exchange/sidi_students/comuni_stati.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

namespace exchange::sidi_students {

void Leggi_Id_Comune(platform::Ambiente& ambiente, int& ok, const QString& id, int Tp, QString& Descr) {
  ok = 0;
  try {
    const QString chiave = Tp == 1 ? QStringLiteral("fs_comuni_id") : QStringLiteral("fs_comuni_codcat");
    QStringList colonne;
    switch (Tp) {
      case 1: colonne = {QStringLiteral("fs_comuni_desc")}; break;
      case 2: colonne = {QStringLiteral("fs_comuni_id")}; break;
      case 3: colonne = {QStringLiteral("fs_comuni_cap")}; break;
      case 4: colonne = {QStringLiteral("fs_comuni_desc"), QStringLiteral("fs_comuni_pr")}; break;
      // A column is read even for an unknown Tp, so that a missing municipality is still told by
      // ok 1.
      default: colonne = {QStringLiteral("fs_comuni_id")}; break;
    }
    const output::Lettura_Codice l = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_usr_comuni"), {chiave}, {id}, colonne, true, true);
    // Tested before any text is taken: a missing row is an answer for the caller and shows no
    // message.
    if (l.numeroErrore(0) == platform::codici::NessunRecordCorrente) {
      Descr.clear();
      ok = 1;
      return;
    }
    switch (Tp) {
      case 1:
      case 2:
      case 3: Descr = l.testoNonNullo(0); break;
      // "Roma" with province "RM" gives "Roma (RM)".
      case 4: Descr = l.testoNonNullo(0) + QStringLiteral(" (") + l.testoNonNullo(1) + QStringLiteral(")"); break;
      default: break;
    }
  } catch (const std::exception& e) {
    Descr.clear();
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Comune"), e);
  }
}

void Leggi_Id_stati_Sidi(platform::Ambiente& ambiente, int& ok, const QString& id, int Tp, QString& Descr) {
  ok = 0;
  // Here ok is already 0, the same value as after a state that was found.
  if (Tp != 1) return;
  try {
    const output::Lettura_Codice l =
        output::memo_letture(ambiente).leggi(ambiente.connessione(), QStringLiteral("tb_usr_stati_sidi"),
                                             {QStringLiteral("COD_CIT")}, {id}, {QStringLiteral("COD_COM_EST")},
                                             true, true);
    if (l.numeroErrore(0) == platform::codici::NessunRecordCorrente) {
      Descr.clear();
      ok = 1;
      return;
    }
    Descr = l.testoNonNullo(0);
  } catch (const std::exception& e) {
    Descr.clear();
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_stati_Sidi"), e);
  }
}

}  // namespace exchange::sidi_students
