/*
 * Cuts the fixed-width texts of the parameters form into the separate values the 770 uses, and
 * reads single payroll parameters of an institute from the database. Each text is first brought to
 * its full width, so that every cut falls inside it.
 */
#include "returns/m770/parametri_770.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

#include <QVariant>

namespace returns::m770 {

namespace {

bool vuoto(const QString& testo) {
  return testo.trimmed().isEmpty();
}

QString aLarghezza(const QString& testo, int larghezza) {
  return testo.leftJustified(larghezza, QLatin1Char(' '), true);
}

}  // namespace

// Everything is emptied first, so a blank text leaves its values empty. `PF` itself is changed:
// its texts stay padded or cut to their full width.
void Passa_Par_A_Variabili(returns::Parametri_Form& PF, Parametri_770& p) {
  p.Par_Gen_770.fill(QString());
  for (auto& riga : p.Posizioni_Inps_770) riga.fill(QString());
  p.Codici_Liq_770.fill(QString());

  if (!vuoto(PF[0])) {
    // A 12-character text holds three codes of 4; each is widened to 10, so the second moves from
    // column 4 to column 10, where the cuts below expect it.
    if (PF[0].size() == 12) {
      const QString sei(6, QLatin1Char(' '));
      PF[0] = PF[0].mid(0, 4) + sei + PF[0].mid(4, 4) + sei + PF[0].mid(8, 4) + sei;
    }
    // Only the first three codes: the INPS sender does not enter the 770.
    PF[0] = aLarghezza(PF[0], 30);
    for (int i = 0; i < 3; ++i) p.Par_Gen_770[std::size_t(i)] = PF[0].mid(i * 10, 10).trimmed();
  }
  p.Par_Gen_770[4] = PF[3].trimmed();

  for (int r = 0; r < 2; ++r) {
    QString& testo = PF[std::size_t(r + 1)];
    if (vuoto(testo)) continue;
    testo = aLarghezza(testo, 43);
    int inizio = 0;
    for (std::size_t k = 0; k < 6; ++k) {
      p.Posizioni_Inps_770[std::size_t(r)][k] = testo.mid(inizio, Larghezze_Posizione[k]);
      inizio += Larghezze_Posizione[k];
    }
  }

  if (vuoto(PF[4])) return;
  PF[4] = aLarghezza(PF[4], 166);
  for (int i = 0; i < 15; ++i) p.Codici_Liq_770[std::size_t(i)] = PF[4].mid(i * 11, 11).trimmed();
  // The fifteen codes take 15 * 11 = 165 characters, so the flag is the last of the 166; anything
  // but a digit counts as "0".
  const QChar bandiera = PF[4].at(165);
  p.Codici_Liq_770[15] = bandiera.isDigit() ? QString(bandiera) : QStringLiteral("0");
}

void Leggi_Parametri_Stipendi(platform::Ambiente& ambiente, const QString& Istituto, QString& Risultato,
                              int Tipo) {
  static const char* const colonne[] = {"fs_pist_matr_inps", "fs_pist_cod_att", "fs_pist_inpdap"};
  try {
    const platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_par_ist WHERE fs_pist_user_id = ?"), {Istituto});
    // An institute without a row is an ordinary empty result, while a Null column is reported as
    // an error.
    if (rs.eof()) {
      Risultato.clear();
      return;
    }
    // Keeps the index inside `colonne`; another kind leaves the result untouched.
    if (Tipo < 0 || Tipo > 2) return;
    const QString colonna = QString::fromLatin1(colonne[Tipo]);
    if (rs.value(colonna).isNull()) {
      Risultato.clear();
      throw platform::Errore(platform::codici::UsoNonValidoNull);
    }
    Risultato = rs.text(colonna);
  } catch (const std::exception& e) {
    Risultato.clear();
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Parametri_Stipendi"), e);
  }
}

}  // namespace returns::m770
