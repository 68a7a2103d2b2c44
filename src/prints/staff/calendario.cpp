// The school-year choice, the holidays and the working-day count of the window.

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/valori.h"
#include "shell/date.h"
#include "shell/messaggi.h"

namespace prints::staff {

namespace {

constexpr int kMassimoFestivi = 50;
// The count is a 16-bit integer on the host, and its dates end with the year 9999.
constexpr int kMassimoGiorni = 32767;
constexpr int kUltimoAnno = 9999;

QString dueCifre(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A whole number written with digits only; error 13 otherwise, as the host's conversion gives.
int numero(const QString& testo) {
  bool ok = false;
  const int n = testo.toInt(&ok);
  // toInt alone would also accept a sign or leading blanks; testing the first character refuses
  // "+5", "-5" and " 5".
  if (!ok || testo.isEmpty() || !testo.at(0).isDigit())
    throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return n;
}

}  // namespace

void QVDISTDI::Scelta_Anno() {
  int anno = 0;
  // A box left empty or without a year takes every year, as "9999" does: a year cannot be formed
  // from it.
  if (Anno_Sc1.text() != QLatin1String("9999") && !Anno_Valido(Anno_Sc1.text(), &anno))
    Anno_Sc1.setText(QStringLiteral("9999"));
  // In this branch anno has been filled by Anno_Valido above. The year 2023 puts 2024 in the
  // second box and enables the service lists; 9999 empties the second box and disables them.
  if (Anno_Sc1.text() != QLatin1String("9999")) {
    Anno_Sc2.setText(QString::number(anno + 1));
    Scuola(1);
    Qualifica(1);
    Tipo_Nomina(1);
  } else {
    Anno_Sc2.setText(QString());
    Scuola(0);
    Qualifica(0);
    Tipo_Nomina(0);
  }
}

void QVDISTDI::Leggi_Giorni_Festivi() {
  Giorni_Festivi.clear();
  try {
    platform::db::Recordset festivi =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_usr_holiday ORDER BY fs_hday_id"));
    for (; !festivi.eof(); festivi.moveNext()) {
      // Each row past the limit is reported and skipped, while the loop goes on to the end: 52
      // rows give 50 holidays and two messages.
      if (Giorni_Festivi.size() >= kMassimoFestivi) {
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Giorni_Festivi"),
                                 platform::Errore(platform::codici::IndiceFuoriIntervallo));
        continue;
      }
      // The third part is the row's id, not a year. Verifica_Se_Festivo compares the first five
      // characters, so it relies on day and month being stored with two digits each.
      Giorni_Festivi << festivi.text(QStringLiteral("fs_hday_giorno")) + QStringLiteral("/") +
                            festivi.text(QStringLiteral("fs_hday_mese")) + QStringLiteral("/") +
                            festivi.text(QStringLiteral("fs_hday_id"));
    }
    festivi.close();
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Giorni_Festivi"), e);
  }
}

// Fills entries 1 to 12 with the month lengths of the given year; entry 0 stays unused at 0.
void QVDISTDI::Crea_Tot_Giorni_Mesi(const QString& Anno) {
  Giorni_Mesi.fill(0);
  for (int mese = 1; mese <= 12; ++mese) {
    // The try is inside the loop so that an unreadable year costs only February, which stays at 0,
    // and the other months are still filled.
    try {
      switch (mese) {
        case 4:
        case 6:
        case 9:
        case 11: Giorni_Mesi[std::size_t(mese)] = 30; break;
        case 2: Giorni_Mesi[2] = QDate::isLeapYear(numero(Anno)) ? 29 : 28; break;
        default: Giorni_Mesi[std::size_t(mese)] = 31;
      }
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Crea_Tot_Giorni_Mesi"), e);
    }
  }
}

// Compares day and month alone, so an entry starting with "25/12" makes 25/12/2024 and 25/12/2025
// both holidays.
void QVDISTDI::Verifica_Se_Festivo(const QString& Data, int& Risultato) const {
  Risultato = 0;
  const QString giornoMese = Data.left(5);
  for (const QString& festivo : Giorni_Festivi)
    if (festivo.left(5) == giornoMese) {
      Risultato = 1;
      return;
    }
}

// Counts the days from Inizio to Fine, both included, leaving out Sundays and holidays; Saturdays
// count. From Friday 03/01/2025 to Monday 06/01/2025 the result is 3, or 2 if 06/01 is a holiday.
// Dates must be "dd/mm/yyyy", since the pieces are cut by position, and Leggi_Giorni_Festivi must
// have run for holidays to be known.
void QVDISTDI::Calcola_GG_Lavorativi(const QString& Inizio, const QString& Fine, int& Tot_G) {
  Tot_G = 0;
  QString corrente = Inizio;
  Crea_Tot_Giorni_Mesi(Inizio.mid(6, 4));
  // With the year first, comparing the texts gives the same order as comparing the dates.
  const QString limite = shell::RovesciaData(Fine);
  for (;;) {
    const int giorno = numero(corrente.mid(0, 2));
    int mese = numero(corrente.mid(3, 2));
    int anno = numero(corrente.mid(6, 4));
    const QDate data(anno, mese, giorno);
    if (!data.isValid()) throw platform::Errore(platform::codici::TipoNonCorrispondente);
    if (data.dayOfWeek() != Qt::Sunday) {
      int festivo = 0;
      Verifica_Se_Festivo(corrente, festivo);
      if (festivo == 0) {
        // Tested before adding, so the count stops with an overflow error instead of passing the
        // 16-bit limit.
        if (Tot_G == kMassimoGiorni) throw platform::Errore(platform::codici::Overflow);
        ++Tot_G;
      }
    }
    if (giorno + 1 <= Giorni_Mesi[std::size_t(mese)]) {
      corrente = dueCifre(giorno + 1) + corrente.mid(2);
    } else {
      // Past the end of the month: after 31/12/2024 the month becomes 13, so it turns into
      // 01/01/2025 and the month lengths are rebuilt, because February may change.
      ++mese;
      if (mese == 13) {
        mese = 1;
        anno = numero(corrente.right(4)) + 1;
        // A five-digit year would shift the fixed positions that the next turn cuts from the text.
        if (anno > kUltimoAnno) throw platform::Errore(platform::codici::TipoNonCorrispondente);
        Crea_Tot_Giorni_Mesi(QString::number(anno));
      }
      corrente = dueCifre(1) + QLatin1Char('/') + dueCifre(mese) + QLatin1Char('/') + QString::number(anno);
    }
    // Tested after the step, so the first day is examined even when Fine comes before Inizio.
    if (shell::RovesciaData(corrente) > limite) break;
  }
}

// Turns a K code into a Q code and sets Ore, using columns of the current Serv record where the K
// code alone is not enough. A blank Qualifica clears Codice and leaves Ore alone; a K code not
// listed keeps the caller's Codice and sets Ore to 36.
void QVDISTDI::Leggi_Qualifica_inpdap(QString& Qualifica, QString& Codice, QString& Ore) {
  if (Qualifica.trimmed().isEmpty()) {
    Codice.clear();
    return;
  }
  Ore = QStringLiteral("36");
  // A column that cannot be read matches none of the values it is tested against.
  const auto colonna = [this](const char* nome) -> std::optional<QString> {
    try {
      const QVariant v = Serv.value(QString::fromLatin1(nome));
      // A null column is kept apart from an empty text, though both end up matching none of the
      // tested values.
      if (v.isNull()) return std::nullopt;
      return v.toString();
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Qualifica_inpdap"), e);
      return std::nullopt;
    }
  };
  // Called only from the branches that need it, so other K codes neither read this column nor
  // report an error on it. For K4 with "AA", category N05 gives Q07 and any other Q02, both with
  // Ore 25.
  const auto tipoRuolo = [&colonna] {
    const std::optional<QString> cat = colonna("fs_scol_cat");
    return cat &&
           (*cat == QLatin1String("N04") || *cat == QLatin1String("N05") || *cat == QLatin1String("N99"));
  };
  const QString& id = Qualifica;
  if (id == QLatin1String("K1")) {
    Codice = QStringLiteral("Q23");
  } else if (id == QLatin1String("K2")) {
    const std::optional<QString> mans = colonna("fs_scol_mans");
    const QString m = mans.value_or(QString());
    Codice = !mans                      ? QStringLiteral("Q38")
             : m == QLatin1String("IF") ? QStringLiteral("Q27")
             : m == QLatin1String("AA") ? QStringLiteral("Q21")
             : m == QLatin1String("AT") ? QStringLiteral("Q22")
             : m == QLatin1String("CO") ? QStringLiteral("Q24")
             : m == QLatin1String("GU") ? QStringLiteral("Q25")
                                        : QStringLiteral("Q38");
  } else if (id == QLatin1String("K3")) {
    Codice = QStringLiteral("Q20");
  } else if (id == QLatin1String("K4")) {
    const QString ordine = colonna("fs_scol_ord_sc").value_or(QString());
    if (ordine == QLatin1String("SS")) {
      Codice = QStringLiteral("Q29");
      Ore = QStringLiteral("24");
    } else if (ordine == QLatin1String("AA")) {
      Codice = tipoRuolo() ? QStringLiteral("Q07") : QStringLiteral("Q02");
      Ore = QStringLiteral("25");
    } else if (ordine == QLatin1String("EE")) {
      Codice = tipoRuolo() ? QStringLiteral("Q07") : QStringLiteral("Q03");
      Ore = QStringLiteral("24");
    } else {
      // Another school order changes only Ore; Codice stays as it was passed in.
      Ore = QStringLiteral("24");
    }
  } else if (id == QLatin1String("K5")) {
    Codice = QStringLiteral("Q06");
    Ore = QStringLiteral("18");
  } else if (id == QLatin1String("K6")) {
    Codice = QStringLiteral("Q04");
    Ore = QStringLiteral("18");
  } else if (id == QLatin1String("K7")) {
    Codice = tipoRuolo() ? QStringLiteral("Q08") : QStringLiteral("Q05");
    Ore = QStringLiteral("18");
  } else if (id == QLatin1String("K9")) {
    Codice = QStringLiteral("Q01");
  } else if (id == QLatin1String("KA")) {
    Codice = colonna("fs_scol_mans").value_or(QString()) == QLatin1String("GU") ? QStringLiteral("Q25")
                                                                                : QStringLiteral("Q26");
  } else if (id == QLatin1String("KB") || id == QLatin1String("KD")) {
    Codice = QStringLiteral("Q28");
  } else if (id == QLatin1String("KC")) {
    Codice = QStringLiteral("Q40");
  }
}

}  // namespace prints::staff
