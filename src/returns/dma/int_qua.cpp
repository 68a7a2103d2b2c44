/*
 * Divides an employee's outstanding contributions into dated periods through a modal dialog.
 * Loading spreads the caller's fixed-width text over labels and boxes; each accepted period is
 * checked against the labels, appended to uscita_ and subtracted from them. The labels are thus
 * the only running balance, and the dialog closes by itself when they reach zero. Apri_Int_Qua
 * hands the collected periods back in the same Testo that brought the amounts.
 */
#include "returns/dma/int_qua.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/italian.h"
#include "shell/messaggi.h"
#include "shell/tasti.h"

#include <QRegularExpression>

#include <cmath>

namespace returns::dma {

namespace {

// The text of an amount or rate box as a number: digits with at most one "," and an optional "+"
// in front; empty counts 0. Nothing for any other text.
std::optional<double> numeroLetto(const QString& testo) {
  static const QRegularExpression forma(QStringLiteral("^\\+?(\\d+,?\\d*|,\\d+)$"));
  const QString t = testo.trimmed();
  if (t.isEmpty()) return 0.0;
  // There is no place for a minus or a point: "12,5", "12," and ",5" pass, "-3" and "1.5" do not.
  // The checks of nuovoPeriodo can therefore count on values that are not negative.
  if (!forma.match(t).hasMatch()) return std::nullopt;
  QString punto = t;
  punto.replace(QLatin1Char(','), QLatin1Char('.'));
  if (punto.startsWith(QLatin1Char('+'))) punto.remove(0, 1);
  if (punto.startsWith(QLatin1Char('.'))) punto.prepend(QLatin1Char('0'));
  return punto.toDouble();
}

// A label's amount, as the dialog wrote it.
double importo(const QString& testo) {
  QString t = testo.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return t.toDouble();
}

// Ten optional digits, a units digit and two decimals with ",", no grouping.
QString dueDecimali(double valore) {
  // Rounding to the cent here keeps binary remainders from piling up in the labels, which are read
  // back for the next period.
  double arrotondato = std::round(valore * 100.0) / 100.0;
  if (arrotondato == 0.0) arrotondato = 0.0;  // no "-0,00"
  return QString::number(arrotondato, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Differences below a thousandth of a cent come from the binary fractions, not from the amounts.
constexpr double kTolleranza = 1e-7;

QString aSinistra(const QString& testo) {
  // Pads and also cuts, so each value takes exactly 10 characters of the period record.
  return testo.leftJustified(10, QLatin1Char(' '), true);
}

}  // namespace

Int_Qua::Int_Qua(platform::Ambiente& ambiente, const Scambio_Int_Qua& scambio)
    : Form(ambiente.host(), QStringLiteral("Int_Qua"), Titolo), ambiente_(ambiente), scambio_(scambio) {
  for (const int i : Dt.indexes()) {
    platform::DateBox& campo = Dt(i);
    campo.setHighlightsFocus(true);
    campo.onGotFocus = [&campo] { campo.selectAll(); };
    shell::Tasti_Data(ambiente_, campo);
  }
  for (const int i : Txt_val.indexes()) {
    platform::TextBox& campo = Txt_val(i);
    // A typed value always fits its 10 places of the period record.
    campo.setMaxLength(10);
    campo.setHighlightsFocus(true);
    campo.onGotFocus = [&campo] { campo.selectAll(); };
    campo.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
    campo.onLostFocus = [this, i] { lasciaValore(i); };
  }
  Cmd_New.onClick = [this] { nuovoPeriodo(); };
  Cmd_Azz.onClick = [this] { azzera(); };
}

void Int_Qua::onLoad() {
  try {
    Carica_dati_Su_Form();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Load_Form_Int_Qua"), e);
  }
}

// Serves both the first loading and azzera: it puts back the amounts the caller sent and forgets
// the periods accepted so far. The dates are left as they are.
void Int_Qua::Carica_dati_Su_Form() {
  for (int i = 2; i <= 6; ++i) Txt_val(i).setText(QStringLiteral("0"));
  Fine_Servizio.setValue(0);
  Periodi.setCaption(QStringLiteral(" 1"));
  Nome_Dip.setCaption(scambio_.Dipendente);
  // The text is read in places of 10 characters: part 3 is characters 30 to 39, counting from 0. A
  // text that is too short gives empty parts, which later count as 0.
  const auto parte = [this](int n) { return scambio_.Testo.mid(n * 10, 10).trimmed(); };
  Lb_Contr(2).setCaption(parte(0));
  Lb_Contr(3).setCaption(parte(1));
  Lb_Contr(4).setCaption(parte(2));
  Txt_val(0).setText(parte(3));
  Txt_val(1).setText(parte(4));
  uscita_.clear();
}

void Int_Qua::lasciaValore(int i) {
  const QString t = Txt_val(i).text().trimmed();
  Txt_val(i).setText(t.isEmpty() ? QStringLiteral("0") : t);
}

void Int_Qua::ferma(const QString& testo, platform::Control& campo) {
  host().messageBox(testo, platform::mb::Information, caption());
  campo.setFocus();
}

// Nothing is changed until all checks have passed, so a refused entry can be corrected and tried
// again. The array v follows the indexes of the boxes.
void Int_Qua::nuovoPeriodo() {
  double v[7] = {};
  for (const int i : Txt_val.indexes()) {
    const std::optional<double> n = numeroLetto(Txt_val(i).text());
    if (!n) {
      host().messageBox(QStringLiteral("Valore non ammesso."), platform::mb::Exclamation,
                        QStringLiteral("Errore"));
      Txt_val(i).setFocus();
      return;
    }
    v[i] = *n;
  }
  const double ritenute = v[3] + v[4] + v[5] + v[6];
  if (Dt(0).isEmpty() || Dt(1).isEmpty()) {
    ferma(QStringLiteral("La data di inizio e fine periodo sono obbligatorie. Impossibile continuare"),
          Dt(0));
    return;
  }
  std::optional<QDate> date[2];
  for (const int i : Dt.indexes()) {
    if (Dt(i).text() != platform::DateBox::kNoDate) date[i] = platform::text::parseEnteredDate(Dt(i).text());
    if (!date[i] || !date[i]->isValid()) {
      host().messageBox(platform::DateBox::kInvalidMessage, platform::mb::OkOnly + platform::mb::Exclamation,
                        caption());
      Dt(i).setFocus();
      return;
    }
  }
  if (*date[1] < *date[0]) {
    ferma(QStringLiteral("La data di fine periodo non può essere precedente alla data di inizio. Impossibile "
                         "continuare"),
          Dt(1));
    return;
  }
  // Since no box can be negative, a sum of zero means that all four are zero.
  if (std::abs(ritenute) < kTolleranza) {
    ferma(QStringLiteral("Occorre inserire almeno una ritenuta. Impossibile continuare"), Txt_val(3));
    return;
  }
  if (std::abs(v[2]) < kTolleranza) {
    ferma(QStringLiteral("L'imponibile dei contributi è obbligatorio. Impossibile continuare"), Txt_val(2));
    return;
  }
  const double dipendente = importo(Lb_Contr(2).caption());
  const double aggiuntivo = importo(Lb_Contr(3).caption());
  const double datore = importo(Lb_Contr(4).caption());
  // Boxes 3 and 6 draw on the same balance, boxes 4 and 5 each on their own. The tolerance is
  // needed because 0.1 + 0.2 comes out a little above 0.3 and would be refused against a balance
  // of 0,30.
  if (dipendente < v[3] + v[6] - kTolleranza) {
    ferma(
        QStringLiteral("L'importo dei contributi (fissi + una-tantum), a carico del dipendente, è superiore "
                       "al valore dei contributi rimasti da trattare. Impossibile continuare"),
        Txt_val(3));
    return;
  }
  if (datore < v[4] - kTolleranza) {
    ferma(QStringLiteral("L'importo dei contributi indicato, a carico dello stato, è superiore al valore dei "
                         "contributi rimasti da trattare. Impossibile continuare"),
          Txt_val(4));
    return;
  }
  if (aggiuntivo < v[5] - kTolleranza) {
    ferma(QStringLiteral("L'importo del contributo aggiuntivo indicato, a carico del dipendente, è superiore "
                         "al valore dei contributi rimasti da trattare. Impossibile continuare"),
          Txt_val(5));
    return;
  }
  QString periodo = Dt(0).text() + Dt(1).text();
  // Fixed places after the two dates: seven values of 10 characters, then the tick as 1 or 0 at
  // the right of 10 more, 80 in all.
  for (const int i : Txt_val.indexes()) periodo += aSinistra(Txt_val(i).text());
  periodo += QString::number(Fine_Servizio.isTicked() ? 1 : 0).rightJustified(10);
  uscita_ += periodo;
  Periodi.setCaption(QLatin1Char(' ') + QString::number(Periodi.caption().trimmed().toInt() + 1));
  // With 100,00 left, 60 in box 3 and 10 in box 6, the label goes to "30,00".
  const QString restoDipendente = dueDecimali(dipendente - v[3] - v[6]);
  const QString restoAggiuntivo = dueDecimali(aggiuntivo - v[5]);
  const QString restoDatore = dueDecimali(datore - v[4]);
  Lb_Contr(2).setCaption(restoDipendente);
  Lb_Contr(3).setCaption(restoAggiuntivo);
  Lb_Contr(4).setCaption(restoDatore);
  // The checks above keep each rest from going below zero, so a zero sum means that all three are
  // used up.
  if (std::abs(importo(restoDipendente) + importo(restoAggiuntivo) + importo(restoDatore)) < kTolleranza) {
    unload();
    return;
  }
  // Only the amounts go back to 0; boxes 0 and 1 and the dates stay for the next period.
  for (int i = 2; i <= 6; ++i) Txt_val(i).setText(QStringLiteral("0"));
}

void Int_Qua::azzera() {
  Carica_dati_Su_Form();
  Dt(0).setFocus();
}

// Testo is overwritten: it comes back empty when no period was accepted, and the amounts it
// brought are gone.
void Apri_Int_Qua(platform::Ambiente& ambiente, Scambio_Int_Qua& scambio) {
  Int_Qua dialogo(ambiente, scambio);
  ambiente.host().showModal(dialogo);
  // However it closed, the periods accepted so far are the caller's.
  scambio.Testo = dialogo.Periodi_Accettati();
}

}  // namespace returns::dma
