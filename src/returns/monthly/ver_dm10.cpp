/*
 * Shows three rows of DM10 totals in a modal form and writes the corrected contributions and head
 * counts back into the Totali_Elenco it refers to. onLoad fills the boxes and keeps the shown
 * values in mostrati_; leaving a box checks it and refreshes its column total. ok() repeats that
 * check on the nine editable boxes, then marks the columns that differ from mostrati_ and stores
 * the values. Box columns run from 2 to 4, while totaliColonna_ is indexed by the column minus 1
 * and the total labels by the column plus 8.
 */
#include "returns/monthly/ver_dm10.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "returns/monthly/record_dm10.h"
#include "shell/tasti.h"
#include "shell/messaggi.h"

#include <QRegularExpression>
#include <QVariant>

namespace returns::monthly {

namespace {

// The columns of the boxes: 2 contributions, 3 men, 4 women, and the cells they stand for.
constexpr int kColonne[] = {2, 3, 4};

// A column other than 2 or 3 is taken as women; the callers pass values from kColonne.
int colonnaTotali(int colonna) {
  switch (colonna) {
    case 2: return Colonna_DM10::Contributi;
    case 3: return Colonna_DM10::Maschi;
    default: return Colonna_DM10::Femmine;
  }
}

QString testoVerifica(double valore) {
  return platform::text::valueToText(QVariant(valore));
}

double dueDecimali(double valore) {
  return platform::text::roundDecimal(valore, 2);
}

}  // namespace

std::optional<double> Valore_Casella_DM10(const QString& testo) {
  const QString t = testo.trimmed();
  if (t.isEmpty()) return 0.0;
  static const QRegularExpression numero(QStringLiteral(R"(^\d*,?\d*$)"));
  // A lone comma fits the pattern without holding a digit, so it is refused by name.
  if (!numero.match(t).hasMatch() || t == QLatin1String(",")) return std::nullopt;
  QString punto = t;
  punto.replace(QLatin1Char(','), QLatin1Char('.'));
  if (punto.startsWith(QLatin1Char('.'))) punto.prepend(QLatin1Char('0'));
  bool ok = false;
  const double v = punto.toDouble(&ok);
  return ok ? std::optional<double>(v) : std::nullopt;
}

VerDm10::VerDm10(platform::Ambiente& ambiente, Totali_Elenco& totali)
    : Form(ambiente.host(), QStringLiteral("VerDm10"), Titolo), ambiente_(ambiente), totali_(totali) {
  for (int r = 0; r < 3; ++r) {
    Dm10_R(r).setLocked(true);
    Dm10_R(r).setTabStop(false);
    for (const int c : kColonne) {
      platform::TextBox& box = casella(c, r);
      box.setMaxLength(c == 2 ? 10 : 3);
      box.setHighlightsFocus(true);
      box.onGotFocus = [&box] { box.selectAll(); };
      box.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
      // Column and row are captured by value, since the loop variables are gone when the event
      // comes.
      box.onLostFocus = [this, c, r] { lascia(c, r); };
    }
  }
  CmdOK.onClick = [this] { ok(); };
}

platform::TextBox& VerDm10::casella(int colonna, int riga) {
  switch (colonna) {
    case 2: return DM10_C(riga);
    case 3: return DM10_M(riga);
    default: return DM10_F(riga);
  }
}

void VerDm10::onLoad() {
  totaliColonna_ = {};
  static constexpr int celle[] = {Colonna_DM10::Retribuzione, Colonna_DM10::Contributi, Colonna_DM10::Maschi,
                                  Colonna_DM10::Femmine};
  for (int r = 0; r < 3; ++r) {
    // One try per row: an error in a row is told and the next rows still load.
    try {
      const auto& riga = totali_.Totali_DM10[static_cast<std::size_t>(r)];
      platform::TextBox* caselle[] = {&Dm10_R(r), &DM10_C(r), &DM10_M(r), &DM10_F(r)};
      for (std::size_t k = 0; k < 4; ++k) {
        const double valore = riga[static_cast<std::size_t>(celle[k])];
        caselle[k]->setText(testoVerifica(dueDecimali(valore)));
        // Adds the unrounded value; once a box is left, Agg_Totali replaces the total with a sum
        // of rounded ones.
        totaliColonna_[k] += valore;
        // Indexes 1 to 3 land in columns 2 to 4. The rounded value is kept, as the box shows it,
        // so that rounding alone does not count as a change.
        if (k > 0) mostrati_[k + 1][static_cast<std::size_t>(r)] = dueDecimali(valore);
      }
      // A row without pay cannot be edited.
      const bool pagato = riga[Colonna_DM10::Retribuzione] != 0;
      for (const int c : kColonne) casella(c, r).setEnabled(pagato);
    } catch (const platform::Errore& e) {
      host().messageBox(QStringLiteral("Si è verificato il seguente errore nella Sub ") +
                            QStringLiteral("Load_Form_VerDm10") + QStringLiteral(" :") + shell::ACapo +
                            shell::Str(e.numero()) + QStringLiteral("-") + e.descrizione(),
                        platform::mb::Critical);
    }
  }
  for (std::size_t k = 0; k < 4; ++k) des_Lb(int(k) + 9).setCaption(testoVerifica(totaliColonna_[k]));
  // The pay is shown for reference: the person starts on the first contributions box he may change.
  for (int r = 0; r < 3; ++r)
    if (DM10_C(r).enabled()) {
      DM10_C(r).setFocus();
      break;
    }
}

void VerDm10::Agg_Totali(int colonna) {
  double somma = 0;
  // An unreadable box counts as 0 here. Column 2 fills cell 1 of totaliColonna_ and label 10.
  for (int r = 0; r < 3; ++r) somma += dueDecimali(Valore_Casella_DM10(casella(colonna, r).text()).value_or(0));
  totaliColonna_[static_cast<std::size_t>(colonna - 1)] = somma;
  des_Lb(colonna + 8).setCaption(testoVerifica(somma));
}

// Serves both the lost focus and ok(): false means that the message was shown and the focus sent
// back to the box.
bool VerDm10::lascia(int colonna, int riga) {
  platform::TextBox& box = casella(colonna, riga);
  if (!Valore_Casella_DM10(box.text())) {
    host().messageBox(QStringLiteral("Valore non ammesso."), platform::mb::Exclamation, QStringLiteral("Errore"));
    box.setFocus();
    return false;
  }
  Agg_Totali(colonna);
  return true;
}

void VerDm10::ok() {
  // Every box must read as a number before anything is stored.
  for (int r = 0; r < 3; ++r)
    for (const int c : kColonne)
      if (!lascia(c, r)) return;
  // Position of the mark by column: 2, 3 and 4 give 0, 1 and 2. The first two entries just fill
  // the index.
  static constexpr int segni[] = {0, 0, 0, 1, 2};
  for (int r = 0; r < 3; ++r) {
    for (const int c : kColonne) {
      // Holds a value here, because the loop above returned at the first unreadable box.
      const double valore = *Valore_Casella_DM10(casella(c, r).text());
      if (valore != mostrati_[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]) {
        // Brings the text to exactly three characters, so that the position written next exists.
        totali_.Totali_DM10_Variati = totali_.Totali_DM10_Variati.leftJustified(3).left(3);
        totali_.Totali_DM10_Variati[segni[c]] = QLatin1Char('*');
      }
      // Stored even when unchanged: a total of 10.004 shown as 10 goes back as 10.
      totali_.Totali_DM10[static_cast<std::size_t>(r)][static_cast<std::size_t>(colonnaTotali(c))] = valore;
    }
  }
  unload();
}

void Mostra_VerDm10(platform::Ambiente& ambiente, Totali_Elenco& totali) {
  VerDm10 dialogo(ambiente, totali);
  ambiente.host().showModal(dialogo);
}

}  // namespace returns::monthly
