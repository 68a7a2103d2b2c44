/*
 * Turns the codes of a link into words: the table lookups hand their query, column and name to one
 * shared helper, while item types are matched against a list held in the code. The result comes
 * back through `Descr`, which each lookup clears first, so a caller's old text does not survive a
 * code that is not found.
 */
#include "payroll/withholding_links/descrizioni.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "shell/messaggi.h"

#include <utility>

namespace payroll::collegamenti {

namespace {

// `sql` must have exactly one placeholder, for `Id`, and must select `colonna`. Only the first row
// is read, and `nomeSub` is the name an error is reported under.
void descrizioneDaTabella(platform::Ambiente& ambiente, const QString& sql, const QString& Id,
                          const QString& colonna, const QString& nomeSub, QString& Descr) {
  Descr.clear();
  try {
    platform::db::Recordset rs = ambiente.connessione().query(sql, {Id});
    if (!rs.eof()) Descr = rs.text(colonna);
    rs.close();
  } catch (const std::exception& e) {
    // Cleared again because the failure may come from close(), after the description was already
    // filled.
    Descr.clear();
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  }
}

}  // namespace

void Leggi_Id_Liquidazione(platform::Ambiente& ambiente, const QString& Id, QString& Descr) {
  descrizioneDaTabella(ambiente, QStringLiteral("SELECT fs_liq_des FROM tb_sti_liq WHERE fs_liq_id = ?"), Id,
                       QStringLiteral("fs_liq_des"), QStringLiteral("Leggi_Id_Liquidazione"), Descr);
}

void Leggi_Id_Nomina(platform::Ambiente& ambiente, const QString& Id, QString& Descr) {
  descrizioneDaTabella(ambiente, QStringLiteral("SELECT fs_tnom_desc FROM tb_per_tnom WHERE fs_tnom_id = ?"),
                       Id, QStringLiteral("fs_tnom_desc"), QStringLiteral("Leggi_Id_Nomina"), Descr);
}

void Leggi_Id_Ritenuta(platform::Ambiente& ambiente, const QString& Id, const QString& Tipo, QString& Descr) {
  Descr.clear();
  if (Id.trimmed().isEmpty()) return;
  // The same name is reported whichever of the three tables is read.
  const QString nome = QStringLiteral("Leggi_Id_Ritenuta");
  if (Tipo == QLatin1String("SI"))
    descrizioneDaTabella(ambiente,
                         QStringLiteral("SELECT fs_r_sin_des FROM tb_sti_rit_sin WHERE fs_r_sin_id = ?"), Id,
                         QStringLiteral("fs_r_sin_des"), nome, Descr);
  else if (Tipo == QLatin1String("EX"))
    descrizioneDaTabella(ambiente,
                         QStringLiteral("SELECT fs_r_ext_des FROM tb_sti_r_ext_e WHERE fs_r_ext_id = ?"), Id,
                         QStringLiteral("fs_r_ext_des"), nome, Descr);
  else
    descrizioneDaTabella(ambiente,
                         QStringLiteral("SELECT fs_des_rit_des FROM tb_sti_des_rit WHERE fs_des_rit_id = ?"),
                         Id, QStringLiteral("fs_des_rit_des"), nome, Descr);
}

void Leggi_Id_Tipo_Voce(const QString& Id, QString& Descr) {
  static const std::pair<const char*, const char*> parole[] = {{"NT", "Netto"},
                                                               {"LD", "Lordo"},
                                                               {"RD", "Ritenute C/Dipendente"},
                                                               {"ER", "Ritenute Erariali"},
                                                               {"EX", "Ritenute Extra Erariali"},
                                                               {"RI", "Ritenute C/Istituto"},
                                                               {"SI", "Ritenute Sindacali"},
                                                               {"AR", "Arrotondamento"}};
  Descr.clear();
  // The codes in the list are all different, so at most one matches and the loop needs no early
  // exit. The comparison does not trim: "NT " finds nothing.
  for (const auto& [codice, testo] : parole)
    if (Id == QLatin1String(codice)) Descr = QString::fromLatin1(testo);
}

}  // namespace payroll::collegamenti
