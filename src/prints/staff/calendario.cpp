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

void riempiMesi(std::array<int, 12>& mesi, int anno) {
  static const std::array<int, 12> giorni = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  mesi = giorni;
  mesi[1] = QDate::isLeapYear(anno) ? 29 : 28;
}

}  // namespace

void QVDISTDI::Scelta_Anno() {
  int anno = 0;
  // A box left empty or without a year takes every year, as "9999" does: a year cannot be formed
  // from it.
  if (Anno_Sc1.text() != QLatin1String("9999") && !Anno_Valido(Anno_Sc1.text(), &anno))
    Anno_Sc1.setText(QStringLiteral("9999"));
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
      if (Giorni_Festivi.size() >= kMassimoFestivi) {
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Giorni_Festivi"),
                                 platform::Errore(platform::codici::IndiceFuoriIntervallo));
        continue;
      }
      Giorni_Festivi << festivi.text(QStringLiteral("fs_hday_giorno")) + QStringLiteral("/") +
                            festivi.text(QStringLiteral("fs_hday_mese")) + QStringLiteral("/") +
                            festivi.text(QStringLiteral("fs_hday_id"));
    }
    festivi.close();
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Giorni_Festivi"), e);
  }
}

void QVDISTDI::Calcola_GG_Lavorativi(const QString& Inizio, const QString& Fine, int& Tot_G) {
  Tot_G = 0;
  const std::optional<QDate> primo = platform::text::parseDate(Inizio);
  if (!primo) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  const QString limite = shell::RovesciaData(Fine);
  QDate giorno = *primo;
  int annoMesi = giorno.year();
  riempiMesi(Tot_Giorni_Mesi, annoMesi);
  for (;;) {
    if (giorno.dayOfWeek() != Qt::Sunday) {
      const QString giornoMese = platform::text::formatDate(giorno).left(5);
      bool festivo = false;
      for (const QString& f : Giorni_Festivi)
        if (f.left(5) == giornoMese) {
          festivo = true;
          break;
        }
      if (!festivo) ++Tot_G;
    }
    giorno = giorno.addDays(1);
    if (giorno.year() != annoMesi) {
      annoMesi = giorno.year();
      riempiMesi(Tot_Giorni_Mesi, annoMesi);
    }
    if (platform::text::formatCompactDate(giorno) > limite) break;
  }
}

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
      if (v.isNull()) return std::nullopt;
      return v.toString();
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Qualifica_inpdap"), e);
      return std::nullopt;
    }
  };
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
