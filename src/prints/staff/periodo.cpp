#include "prints/staff/periodo.h"

#include "output/memo_letture.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "prints/staff/qvdistdi.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <QDate>

namespace prints::staff {

namespace {

using platform::Errore;
namespace codici = platform::codici;

const QString kSubFiltraServizi = QStringLiteral("Filtra_Servizi");
const QString kCifreNessunaData = QStringLiteral("00000000");

// Whether a text read as a number (its leading digits, blanks skipped) is above zero.
bool sopraZero(const QString& testo) {
  for (const QChar c : testo) {
    if (c == QLatin1Char(' ')) continue;
    if (!c.isDigit()) return false;
    if (c != QLatin1Char('0')) return true;
  }
  return false;
}

// The print date in its digit form, year first.
QString dataStampaRovesciata(const QString& dataStampa) {
  const QDate d = QDate::fromString(dataStampa.trimmed(), QStringLiteral("dd/MM/yyyy"));
  return shell::RovesciaData(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : dataStampa);
}

// The print date in its digit form, made once a run: every dated row of an open-ended selection asks
// for it, and parsing the date took a good part of a line's time. Made again when the text changes.
struct Data_Stampa_Della_Corsa {
  bool fatta = false;
  QString testo;
  QString rovesciata;
};

QString dataStampaRovesciata(platform::Ambiente& ambiente, const QString& dataStampa) {
  auto* corsa = output::memo_letture(ambiente).dellaCorsa<Data_Stampa_Della_Corsa>();
  if (corsa == nullptr) return dataStampaRovesciata(dataStampa);
  if (!corsa->fatta || corsa->testo != dataStampa) {
    corsa->rovesciata = dataStampaRovesciata(dataStampa);
    corsa->testo = dataStampa;
    corsa->fatta = true;
  }
  return corsa->rovesciata;
}

// The digit form back as day/month/year; an empty date stays empty.
QString raddrizza(const QString& cifre, bool anniDueCifre) {
  if (cifre.isEmpty()) return QString();
  if (anniDueCifre)
    return cifre.mid(4, 2) + QLatin1Char('/') + cifre.mid(2, 2) + QLatin1Char('/') + cifre.mid(0, 2);
  return cifre.mid(6, 2) + QLatin1Char('/') + cifre.mid(4, 2) + QLatin1Char('/') + cifre.mid(0, 4);
}

// A pay group counts for the reduced-pay option when it has days and a rate other than 100;
// a null day count or rate makes it not count.
bool gruppoRidotto(const platform::db::Recordset& asse, int n) {
  const QVariant giorni = asse.value(QStringLiteral("fi_assdip_gg%1").arg(n));
  const QVariant perc = asse.value(QStringLiteral("fn_assdip_perc%1").arg(n));
  if (giorni.isNull() || perc.isNull()) return false;
  return giorni.toDouble() != 0 && perc.toDouble() != 100;
}

// The row's code differs from the chosen one; a null code never differs.
bool codiceDiverso(const platform::db::Recordset& asse, const QString& colonna, const QString& scelto) {
  const QVariant v = asse.value(colonna);
  if (v.isNull()) return false;
  return asse.text(colonna) != scelto;
}

bool senzaRigaCorrente(const Errore& e) {
  return e.numero() == codici::NessunRecordCorrente || e.numero() == codici::OggettoNonAperto;
}

}  // namespace

void Filtra_X_Data(platform::Ambiente& ambiente, const QString& selezione, const QString& dataStampa, int Sel,
                   int& Salta, QString& Dt_In, QString& Dt_Fi, const platform::db::Recordset* asse) {
  Salta = Filtro_Tieni;
  QString ps = selezione.mid(0, 8);
  QString pe = selezione.mid(8, 8);
  if (pe == kCifreNessunaData) {
    pe = dataStampaRovesciata(ambiente, dataStampa);
    if (pe < ps) pe = ps;
  }
  QString rs = shell::RovesciaData(Dt_In);
  QString re = shell::RovesciaData(Dt_Fi);
  const bool dueCifre = rs.size() == 6;
  if (dueCifre) {
    ps = ps.mid(2, 6);
    pe = pe.mid(2, 6);
  }
  QString inizio = rs;
  QString fine = re;
  if (sopraZero(ps + pe)) {
    if (re > pe) re = pe;
    if (rs < ps && re < ps) {
      Salta = Filtro_Scarta;
      return;
    }
    if (rs > pe) {
      Salta = Filtro_Scarta;
      return;
    }
    inizio = rs <= ps ? ps : rs;
    fine = re;
  }
  Dt_In = raddrizza(inizio, dueCifre);
  Dt_Fi = raddrizza(fine, dueCifre);
  if (Sel != 2) return;

  if (asse == nullptr || !asse->isOpen() || asse->eof() || asse->bof()) {
    Salta = Filtro_Fine;
    return;
  }
  try {
    if (selezione.mid(33, 1) == QLatin1String("1")) {
      if (!gruppoRidotto(*asse, 1) && !gruppoRidotto(*asse, 2) && !gruppoRidotto(*asse, 3)) {
        Salta = Filtro_Scarta;
        return;
      }
    }
  } catch (const Errore& e) {
    if (senzaRigaCorrente(e)) {
      Salta = Filtro_Fine;
      return;
    }
    shell::Mostra_Errore_Sub(ambiente, kSubFiltraServizi, e);
  }
  const QString totale = selezione.mid(24, 8).trimmed();
  const QString tipo = selezione.mid(16, 8).trimmed();
  const std::pair<QString, QString> prove[] = {{QStringLiteral("fs_assdip_tot_ass"), totale},
                                               {QStringLiteral("fs_assdip_assen"), tipo}};
  for (const auto& [colonna, scelto] : prove) {
    try {
      if (!scelto.isEmpty() && codiceDiverso(*asse, colonna, scelto)) Salta = Filtro_Scarta;
    } catch (const Errore& e) {
      if (senzaRigaCorrente(e)) {
        Salta = Filtro_Fine;
        return;
      }
      shell::Mostra_Errore_Sub(ambiente, kSubFiltraServizi, e);
    }
  }
}

void Filtra_X_Data(QVDISTDI& form, int Sel, int& Salta, QString& Dt_In, QString& Dt_Fi) {
  const auto& selezioni = form.Arrays.Selezioni_Stampa;
  const QString selezione =
      Sel >= 0 && Sel < static_cast<int>(selezioni.size()) ? selezioni[static_cast<size_t>(Sel)] : QString();
  Filtra_X_Data(form.ambiente(), selezione, form.Data_Stampa.text(), Sel, Salta, Dt_In, Dt_Fi,
                Sel == Area_Assenze ? &form.Asse : nullptr);
}

}  // namespace prints::staff
