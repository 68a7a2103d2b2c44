/*
 * Takes an employee's INPS amounts by service kind and puts them out as rows of the listing, as
 * one line of the year's text file and as fields of the CUD. All steps share one Vettori_Emens
 * owned by the caller and change it in place, so it has to be cleared before the next employee.
 * The merging of kinds must run before the printing for its result to show. The file line is cut
 * out of the printed rows, which ties the two layouts together. The CUD step comes last and adds
 * further sums into the same arrays.
 */
#include "returns/monthly/riepilogo_emens.h"

#include "output/formatta.h"
#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/value.h"
#include "returns/monthly/campi_modello.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace returns::monthly {

namespace {

// Indexed by kind, 0 to 3. The label starts at column 27 of the row and the month text at 38, so
// one longer than 11 characters would be partly overwritten.
const char* const kEtichette[] = {"Full Time", "Part Time", "Comp.Acc.", "Estr.Amm."};

// Overwrites the characters of `riga` from column `colonna` (from 1) with `testo`, never past its end.
void sovrascrivi(QString& riga, int colonna, const QString& testo) {
  for (qsizetype i = 0; i < testo.size() && colonna - 1 + i < riga.size(); ++i)
    riga[colonna - 1 + i] = testo[i];
}

QString importoRiepilogo(platform::Ambiente& ambiente, double valore, int larghezza) {
  return output::FormattaStringa(ambiente, QString::number(valore, 'f', 2),
                                 output::Tipi_FormattaStringa::Numero, larghezza);
}

QString numeroRiepilogo(double valore) {
  return platform::text::valueToText(QVariant(valore));
}

// Flags are only added, never cleared: "110000000000" merged into "011000000000" gives
// "111000000000". The shorter text sets the limit, so an empty target takes no flag.
void segnaMesi(QString& verso, const QString& da) {
  for (int m = 0; m < 12 && m < da.size() && m < verso.size(); ++m)
    if (da[m] == QLatin1Char('1')) verso[m] = QLatin1Char('1');
}

}  // namespace

void Erase_Vettori(Vettori_Emens& v) {
  // Done for every employee of a run: the month texts share one text made once.
  static const QString nessunMese(12, QLatin1Char('0'));
  v.Imponibili_Emens = {};
  v.Contributi_Emens = {};
  v.Orario_Emens = {};
  for (QString& mesi : v.Mesi_Emens) mesi = nessunMese;
  v.Qualifica_Dip.clear();
}

void Controlli_Su_Emens(Vettori_Emens& v, const QString& Posizione_Accessorie) {
  auto& I = v.Imponibili_Emens;
  auto& C = v.Contributi_Emens;
  // Pay and contributions move together, so the sums over the kinds stay the same.
  const auto sposta = [&](std::size_t da, std::size_t verso) {
    I[verso] += I[da];
    I[da] = 0;
    C[verso] += C[da];
    C[da] = 0;
  };
  // With 20 full-time and 6 part-time days, pay of 1000 and 300 becomes 1300 under kind 0 and 0
  // under kind 1.
  if (I[0] != 0 && I[1] != 0) {
    if (v.Orario_Emens[0] < v.Orario_Emens[1])
      sposta(0, 1);
    else
      sposta(1, 0);
  }
  // Only the first ten characters decide whether the position is blank. Without ordinary pay to
  // join, the accessory pay keeps its own kind.
  if (Posizione_Accessorie.left(10).trimmed().isEmpty() && I[0] + I[1] != 0) {
    // The step above has left at most one of the two kinds with pay, so the first non-zero one is
    // the right target.
    const std::size_t verso = I[0] != 0 ? 0 : 1;
    I[verso] += I[2];
    C[verso] += C[2];
    I[2] = 0;
    C[2] = 0;
    // The accessory months go under full time whichever kind took the amounts.
    segnaMesi(v.Mesi_Emens[0], v.Mesi_Emens[2]);
    v.Mesi_Emens[2].clear();
  }
}

QString File_Riepilogo_Emens(platform::Ambiente& ambiente, const Contesto_Riepilogo_Emens& contesto) {
  return ambiente.percorsi().toNative(contesto.Path_Files + QStringLiteral("EMENS\\RIEPIL_EMENS_") +
                                      contesto.Cud.Anno_Sel + QStringLiteral(".txt"));
}

QString Riga_Riepilogo_Emens(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                             const Stato_Elenco& stato, const Vettori_Emens& v, int k) {
  QString riga = stato.Righe_Intestazione[8];
  const auto kk = std::size_t(k);
  sovrascrivi(riga, 7, QStringLiteral("Totale Retribuzione ") + QString::fromLatin1(kEtichette[k]));
  // "Mesi  " takes six columns, which puts the twelve flags at columns 44 to 55, where the summary
  // file line picks them up.
  sovrascrivi(riga, 38, QStringLiteral("Mesi  ") + v.Mesi_Emens[kk]);
  // The amounts from the taxable pay's column on (columns counted from 1).
  const int imponibile = Inizio_Area_Ritenute(scelte) + 1;
  sovrascrivi(riga, imponibile, importoRiepilogo(ambiente, v.Imponibili_Emens[kk], 10));
  sovrascrivi(riga, imponibile + 17, importoRiepilogo(ambiente, v.Contributi_Emens[kk], 8));
  // The employee's share is a single figure, not split by kind: each printed row repeats it, and
  // adding up the rows would count it more than once.
  sovrascrivi(riga, imponibile + 27, importoRiepilogo(ambiente, v.Contributi_Emens[4], 8));
  return riga;
}

bool Stampa_Riepilogo_Emens(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                            const Contesto_Riepilogo_Emens& contesto, QString& Mese_Cud,
                            const QString& Dip_id, Vettori_Emens& v) {
  QString linea;
  bool stampate = false;
  for (int k = 0; k < 4; ++k) {
    if (v.Imponibili_Emens[std::size_t(k)] == 0) continue;
    if (!stampate) {
      QString regola = stato.Righe_Intestazione[5];
      Stampa_Riga(ambiente, scelte, stato, regola);
      stampate = true;
    }
    QString riga = Riga_Riepilogo_Emens(ambiente, scelte, stato, v, k);
    Stampa_Riga(ambiente, scelte, stato, riga);
    // The summary file takes the amounts from their columns of the printed row.
    const int imponibile = Inizio_Area_Ritenute(scelte);
    // Each kind adds up to 43 characters: its digit, 10 of pay, 8 and 8 of contributions with two
    // blanks before each, and 12 month flags. Moving a column in the row moves it here too.
    linea += QString::number(k) + riga.mid(imponibile, 10) + QStringLiteral("  ") +
             riga.mid(imponibile + 17, 8) + QStringLiteral("  ") + riga.mid(imponibile + 27, 8) +
             riga.mid(43, 12);
  }
  // An employee without pay in any kind leaves no line in the file and no CUD fields.
  if (!stampate) return true;
  QString regola = stato.Righe_Intestazione[5];
  Stampa_Riga(ambiente, scelte, stato, regola);

  // The year's summary file, one line per employee, appended.
  linea = (QString(10, QLatin1Char(' ')) + Dip_id).right(10) + linea + QStringLiteral("\r\n");
  const QString file = File_Riepilogo_Emens(ambiente, contesto);
  const bool scritto = output::Scrivi_Con_Riprova(ambiente.host(), contesto.Cud.Titolo, {}, [&] {
    const QString cartella = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(cartella))
      throw platform::Errore(
          platform::codici::PercorsoNonTrovato,
          QStringLiteral("Impossibile creare la cartella <%1>").arg(QDir::toNativeSeparators(cartella)));
    QFile f(file);
    if (!f.open(QIODevice::Append))
      throw platform::Errore(
          platform::codici::PermessoNegato,
          QStringLiteral("Impossibile scrivere il file <%1>").arg(QDir::toNativeSeparators(file)));
    const QByteArray byte = linea.toLatin1();
    // The write may only fill a buffer; the flush brings a full disk to light here, while the
    // retry can still handle it.
    if (f.write(byte) != byte.size() || !f.flush())
      throw platform::Errore(
          platform::codici::DiscoPieno,
          QStringLiteral("Impossibile scrivere il file <%1>").arg(QDir::toNativeSeparators(file)));
  });
  // The rows are already printed at this point, but the CUD has not been touched.
  if (!scritto) return false;

  if (!contesto.Cud.Ok_Cud) return true;
  try {
    // Mese_Cud belongs to the caller, who gets it back trimmed and with month 13 turned into 12.
    Mese_Cud = Mese_Cud.trimmed();
    if (Mese_Cud == QLatin1String("13")) Mese_Cud = QStringLiteral("12");
    auto& I = v.Imponibili_Emens;
    auto& C = v.Contributi_Emens;
    auto& M = v.Mesi_Emens;
    Chiave_Modello k;
    k.Dipendente = Dip_id;
    k.Key = contesto.Cud.Parametri_Generali.left(4);
    k.Anno = contesto.Cud.Anno_Sel;
    k.Anno_Sel = contesto.Cud.Anno_Sel;
    k.Mese = Mese_Cud;
    k.Key1 = QStringLiteral("9999");
    k.Key2 = QStringLiteral("0001");
    k.Stbst = QStringLiteral("0002");
    int salta = 0;
    platform::db::TransactionScope sezione(ambiente.connessione());
    const auto scrivi = [&](const QString& gru, const QString& stbcam, const QString& scam,
                            const QString& etichetta, QString valore) {
      // Each field starts from a fresh copy of the common key, so no code carries over from the
      // field before.
      Chiave_Modello c = k;
      c.Gru = gru;
      c.Stbcam = stbcam;
      c.Scam = scam;
      Agg_Campo_Cud_Dipendente(ambiente, contesto.Cud.Anno_Sel, contesto.Cud.Titolo, salta, etichetta, c,
                               valore);
    };
    scrivi(QStringLiteral("0001"), QStringLiteral("0000"), QStringLiteral("0016"),
           QStringLiteral("DATI PREVIDENZIALI ED ASSISTENZIALI INPS") +
               (C[4] != 0 ? QStringLiteral(" - Sezione 2") : QStringLiteral(" - Sezione 1")),
           QString());
    // Leaves before the commit, so nothing written in this scope is kept.
    if (salta == 1) return true;

    // Merging accessory pay leaves this text empty, and an empty text could not take the flags
    // added below.
    if (M[2].isEmpty()) M[2] = QString(12, QLatin1Char('0'));
    // From here kind 2 holds the sum of kinds 0 to 2: 1300, 0 and 200 give 1500. Outsiders stay
    // apart under kind 3.
    for (std::size_t kk : {std::size_t(0), std::size_t(1)}) {
      I[2] += I[kk];
      C[2] += C[kk];
      segnaMesi(M[2], M[kk]);
    }
    const auto campo = [&](const char* stbcam, const QString& valore, const char* etichetta,
                           const QString& scam = QStringLiteral("0001")) {
      scrivi(QStringLiteral("0002"), QString::fromLatin1(stbcam), scam, QString::fromLatin1(etichetta),
             valore);
    };
    // The month fields are the reverse of the flags: "0" for a month flagged, "1" for one that is
    // not. Twelve flagged months also set the whole-year field to "1". March goes under "0003".
    const auto mesi = [&](std::size_t kk, const char* anno, const char* mese) {
      if (M[kk] == QString(12, QLatin1Char('1'))) {
        campo(anno, QStringLiteral("1"), "7");
        for (int m = 1; m <= 12; ++m)
          campo(mese, QStringLiteral("0"), "11", QStringLiteral("%1").arg(m, 4, 10, QLatin1Char('0')));
      } else {
        for (int m = 1; m <= 12; ++m)
          campo(mese, M[kk].mid(m - 1, 1) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"),
                "8", QStringLiteral("%1").arg(m, 4, 10, QLatin1Char('0')));
      }
    };
    if (I[2] != 0) {
      campo("0157", QStringLiteral("0"), "2");
      campo("0158", QStringLiteral("1"), "3");
      campo("0159", numeroRiepilogo(I[2]), "4");
      campo("0054", QStringLiteral("0"), "5");
      mesi(2, "0015", "0016");
    }
    if (I[3] != 0) {
      campo("0059", numeroRiepilogo(I[3]), "9");
      campo("0060", numeroRiepilogo(C[3] + C[4]), "10");
      campo("0061", numeroRiepilogo(C[4]), "11");
      campo("0062", numeroRiepilogo(C[3] + C[4]), "12");
      campo("0159", numeroRiepilogo(I[2]), "4");
      mesi(3, "0160", "0161");
    }
    sezione.commit();
  } catch (const std::exception& e) {
    // A failure here is shown but still returns true, since the rows and the file line are already
    // out; false is kept for the file that was not written.
    ambiente.host().beep();
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Stampa_Riepilogo_Emens"), e);
  }
  return true;
}

}  // namespace returns::monthly
