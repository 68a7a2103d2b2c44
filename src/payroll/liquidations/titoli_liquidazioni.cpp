// The column titles of the liquidation prospect: one row of columns, section after section.

#include "output/dispositivo.h"
#include "output/scelta_campi.h"
#include "payroll/liquidations/qvstexli.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

namespace payroll::liquidations {

namespace {

// Builds the heading rows of the prospect and, beside them, the list of column kinds, from the
// fields chosen for each section. `PreparaIntestazione` empties both and then takes the sections
// in order, passing each column through `Aggiungi_Colonna`, which lengthens the dashes, titles and
// blanks by the same width. A field code is the index both of its width and of its title, so the
// order of the title lists is fixed. The withholding titles come from a hook that measures the
// rows built so far, which is why it runs right after the general section. A field that fails is
// reported and left out, and the rest carry on.
const QStringList& titoliGenerale() {
  // The four empty titles hold the places of codes 30 to 33. Without them "libero 5" would no
  // longer be code 34 nor "Codice Fiscale" code 38.
  static const QStringList titoli = {QStringLiteral("Prog"),
                                     QStringLiteral("Cognome e Nome"),
                                     QStringLiteral("Gruppo di Liquidazione"),
                                     QStringLiteral("Com."),
                                     QStringLiteral("Tipo Nomina"),
                                     QStringLiteral("Qualifica Retributiva"),
                                     QStringLiteral("GGD"),
                                     QStringLiteral("GGI"),
                                     QStringLiteral("Set"),
                                     QStringLiteral("Ore"),
                                     QStringLiteral("GGA"),
                                     QStringLiteral("GGF"),
                                     QStringLiteral("Cr"),
                                     QStringLiteral("Lordo"),
                                     QStringLiteral("Rit.Car.Dip"),
                                     QStringLiteral("Imp.Lordo"),
                                     QStringLiteral("Deduzioni"),
                                     QStringLiteral("Imponibile"),
                                     QStringLiteral("% Al."),
                                     QStringLiteral("Imposta L."),
                                     QStringLiteral("Detrazioni"),
                                     QStringLiteral("Imposta N."),
                                     QStringLiteral("Arr.to"),
                                     QStringLiteral("Netto Pag."),
                                     QStringLiteral("Rit.Car.Dat"),
                                     QStringLiteral("Altre Rite."),
                                     QStringLiteral("Ca"),
                                     QStringLiteral("Note su liquidazione"),
                                     QStringLiteral("Struttura Retrib."),
                                     QStringLiteral("Mese Liquid."),
                                     QString(),
                                     QString(),
                                     QString(),
                                     QString(),
                                     QStringLiteral("libero 5"),
                                     QStringLiteral("libero 6"),
                                     QStringLiteral("libero 7"),
                                     QStringLiteral("libero 8"),
                                     QStringLiteral("Codice Fiscale")};
  return titoli;
}

const QStringList& titoliParziali() {
  // The position is the field code, from 0 for "Voce Retributiva" to 14 for "Anno". Codes 5 and 6
  // share one title but are separate columns with their own widths.
  static const QStringList titoli = {
      QStringLiteral("Voce Retributiva"), QStringLiteral("Importo"),      QStringLiteral("GG/Ore"),
      QStringLiteral("Riduzione"),        QStringLiteral("Scadenza"),     QStringLiteral("Libero"),
      QStringLiteral("Libero"),           QStringLiteral("Liquidazione"), QStringLiteral("Lordo"),
      QStringLiteral("Arr.to"),           QStringLiteral("Netto"),        QStringLiteral("Imp.Lordo"),
      QStringLiteral("Imponibile"),       QStringLiteral("Imposta"),      QStringLiteral("Anno")};
  return titoli;
}

const QStringList& titoliPeriodi() {
  // The blanks after "Ore" change nothing on the page, since each title is padded with blanks and
  // cut to its column's width.
  static const QStringList titoli = {QStringLiteral("GG."),          QStringLiteral("Ore  "),
                                     QStringLiteral("Ca"),           QStringLiteral("Assenza/Presenza"),
                                     QStringLiteral("Nota"),         QStringLiteral("Qualifica"),
                                     QStringLiteral("Scuola Serv."), QStringLiteral("Libero"),
                                     QStringLiteral("Libero"),       QStringLiteral("Libero")};
  return titoli;
}

const QStringList& titoliTfr() {
  // Holds codes 0 to 23. The section's codes 24 and 25 are options and need no title, because the
  // caller handles them before it looks one up.
  static const QStringList titoli = {QStringLiteral("Mese"),
                                     QStringLiteral("Ist.Liquidatore"),
                                     QStringLiteral("Inserito da"),
                                     QStringLiteral("DT Inizio"),
                                     QStringLiteral("DT Fine"),
                                     QStringLiteral("Giorni"),
                                     QStringLiteral("Ore"),
                                     QStringLiteral("Assenza"),
                                     QStringLiteral("Qual.Retributiva"),
                                     QStringLiteral("Sede Servizio"),
                                     QStringLiteral("Stipendio"),
                                     QStringLiteral("I.I.S."),
                                     QStringLiteral("St. su 13^"),
                                     QStringLiteral("IIS su 13^"),
                                     QStringLiteral("Altri C."),
                                     QStringLiteral("Assenza su Personale"),
                                     QStringLiteral("Assenza su TFR"),
                                     QStringLiteral("Anno"),
                                     QStringLiteral("Utile"),
                                     QStringLiteral("Inter."),
                                     QStringLiteral("GG Tot"),
                                     QStringLiteral("Ore T."),
                                     QStringLiteral("Totale Retr."),
                                     QStringLiteral("Campo Libero")};
  return titoli;
}

// The kind of a general field's column in the workbook: the count, the days and hours and the
// amounts numbers, whatever the compensation-type line puts under them; names, codes and
// descriptions text; the free fields found from their values.
output::Tipo_Colonna tipoGenerale(int codice) {
  using output::Tipo_Colonna;
  // The gap at 12 is deliberate to the layout: "Cr" is a code and falls under text below, between
  // the days and hours of 6 to 11 and the amounts and rate of 13 to 25.
  if (codice == 0 || (codice >= 6 && codice <= 11) || (codice >= 13 && codice <= 25))
    return Tipo_Colonna::Numero;
  if ((codice >= 1 && codice <= 5) || codice == 12 || (codice >= 26 && codice <= 29) || codice == 38)
    return Tipo_Colonna::Testo;
  // Reached by codes 30 to 37, the untitled and the free fields.
  return Tipo_Colonna::Non_Noto;
}

}  // namespace

// The one place where a column is added, so the three rows and the list of kinds grow together.
// Width 6 turns "Imponibile" into "Imponi" and "Ore" into "Ore" with three blanks, over six
// dashes. A negative width counts as 0 and leaves only the separator. Row 7 is not touched here:
// the withholding section fills it.
void QVSTEXLI::Aggiungi_Colonna(int larghezza, const QString& titolo, output::Tipo_Colonna tipo) {
  output::Righe_Intestazione& r = Stato.Righe_Intestazione;
  // One kind is added for each column, even one of width 0, so that a kind's index is the place of
  // its column on the line.
  Stato.Tipi_Colonne.append(tipo);
  const int w = std::max(larghezza, 0);
  r[5] += QString(w, QLatin1Char('-')) + Br;
  r[6] += (titolo + QString(w, QLatin1Char(' '))).left(w) + Br;
  r[8] += QString(w, QLatin1Char(' ')) + Br;
}

// Starts from empty rows at each call, so it can be repeated when the choice of fields changes.
// The error handling goes field by field: one bad code costs one column, not the whole heading.
void QVSTEXLI::PreparaIntestazione() {
  output::Righe_Intestazione& r = Stato.Righe_Intestazione;
  const output::Lunghezze_Aree& l = Arrays.Lunghezze;
  const auto sezione = [this](std::size_t k) { return output::Codici_Lista(Arrays.Campi_In_Stampa[k]); };
  const auto larghezza = [](std::span<const int> area, int codice) {
    // Raised while the arguments of `Aggiungi_Colonna` are still being worked out, hence before a
    // row is touched: the failed field leaves no half-added column behind.
    if (codice < 0 || std::size_t(codice) >= area.size())
      throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
    return area[std::size_t(codice)];
  };
  // Runs one step and turns an exception into a message. A platform error shows its own number and
  // description, any other exception the internal error number and its `what()` text.
  const auto conErrore = [this](const std::function<void()>& passo) {
    try {
      passo();
    } catch (const std::exception& e) {
      const auto* errore = dynamic_cast<const platform::Errore*>(&e);
      host().messageBox(QStringLiteral("Si è verificato un errore nella Sub PreparaIntestazione") +
                            QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
                            shell::Str(errore != nullptr ? errore->numero() : shell::Errore_Interno) +
                            QStringLiteral("-") +
                            (errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what())),
                        platform::mb::Critical);
    }
  };
  // On the printer each row opens with a separator as well; elsewhere the separators only follow
  // the columns.
  const QString inizio =
      output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
  r.fill(QString());
  // Row 7 is left empty, and stays so unless the withholding section is chosen and writes its
  // names there.
  r[5] = r[6] = r[8] = inizio;
  Stato.Tipi_Colonne.clear();

  for (const int codice : sezione(0)) {
    // Code 39 takes no column. `Totali_da_Generale` skips it too, and the two must agree or the
    // totals would shift by one cell.
    if (codice == 39) continue;
    conErrore([&] {
      Aggiungi_Colonna(larghezza(l.Lunghezze_Area_1, codice), titoliGenerale().value(codice),
                       tipoGenerale(codice));
    });
  }
  // The whole hook is a single step here: an error that escapes it drops the withholding titles
  // not yet added, while the sections after it still get theirs.
  if (!Arrays.Campi_In_Stampa[1].isEmpty() && estensioni_.Titoli_Ritenute)
    conErrore([&] { estensioni_.Titoli_Ritenute(*this); });
  // No kind is given for the columns of this section and the next two, so the default of
  // `Aggiungi_Colonna` applies.
  for (const int codice : sezione(3))
    conErrore(
        [&] { Aggiungi_Colonna(larghezza(l.Lunghezze_Area_3, codice), titoliParziali().value(codice)); });
  for (const int codice : sezione(4))
    conErrore(
        [&] { Aggiungi_Colonna(larghezza(l.Lunghezze_Area_4, codice), titoliPeriodi().value(codice)); });
  // Cleared first because the loop can only set it; a choice without the fields 10 to 14 must find
  // it at 0.
  Stato.Totale_Tfr_Da_Voci = 0;
  for (const int codice : sezione(5)) {
    // Codes 24 and 25 switch an option on and leave the loop before the width lookup, so they add
    // neither a column nor a kind.
    if (codice == 24) {
      Stato.Solo_Servizio_Utile = 1;
      continue;
    }
    if (codice == 25) {
      Stato.Solo_Scuole_Istituto = 1;
      continue;
    }
    // Any one of the five fields from "Stipendio" (10) to "Altri C." (14) is enough. The flag is
    // set before the column is added, so it holds even if that column's width lookup fails.
    if (codice >= 10 && codice <= 14) Stato.Totale_Tfr_Da_Voci = 1;
    conErrore([&] { Aggiungi_Colonna(larghezza(l.Lunghezze_Area_5, codice), titoliTfr().value(codice)); });
  }
  Intestazione_Comune();
}

}  // namespace payroll::liquidations
