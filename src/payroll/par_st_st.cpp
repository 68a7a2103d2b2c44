/*
 * Lets the user edit the print widths of four payroll sections, held as two-character texts in the
 * boxes and as numbers in the print arrays lent by the caller. The constructor gives the boxes
 * their texts and handlers, onLoad shows the widths in force, and conferma carries the boxes back
 * to the arrays and then to the shared settings. One section number, 0 to 3, ties together the box
 * arrays, the text tables, the default strings and the areas of the print arrays, so their orders
 * must change together.
 */
#include "payroll/par_st_st.h"

#include "output/lunghezze.h"
#include "payroll/definizioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "shell/globali.h"
#include "shell/numeri.h"

namespace payroll {

namespace {

// The two texts of one width box, in UTF-8. The tables below fill them by position, the panel's
// text first.
struct Testi_Casella {
  const char* pannello;  // nullptr: the panel keeps its text
  const char* suggerimento;
};

// Found by position: box i of Lc_A takes entry i, 0 to 39. The constructor reads the tables
// without a bounds check, so a new box needs its entry at the same index.
const Testi_Casella kGenerale[] = {
    {"Progressivo riga", "Progressivo riga"},
    {"Cognome e nome del dipendente", "Cognome e nome del dipendente"},
    {"gruppo di liquidazione", "Gruppo di liquidazione"},
    {"codice comune fiscale", "codico comune fiscale"},
    {"tipo nomina", "tipo nomina"},
    {"qualifica retributiva", "qualifica retributiva"},
    {"giorni detrazioni", "giorni detrazioni"},
    {"giorni inps", "giorni inps"},
    {"settimane inps", "settimane inps"},
    {"ore inps", "ore inps"},
    {"giorni altro", "giorni altro"},
    {"giorni ferie", "giorni ferie godute"},
    {"chiusura rapporto", "chiusura rapporto"},
    {"totale lordo", "totale lordo"},
    {"totale ritenute carico dipendente", "totale ritenute carico dipendente"},
    {"imponibile lordo", "imponibile lordo"},
    {"totale deduzioni", "totale deduzioni"},
    {"imponibile netto", "imponibile netto"},
    {"aliquota massima", "% aliquota massima"},
    {"imposta lorda", "imposta lorda"},
    {"detrazioni", "detrazioni"},
    {"imposta netta", "imposta netta"},
    {"arrotondamento", "arrotondamento"},
    {"netto da pagare", "netto da pagare"},
    {"totale ritenute a carico del datore di lavoro", "totale ritenute a carico del datore di lavoro"},
    {"Altre ritenute a carico del dipendente", "Altre ritenute a carico del dipendente"},
    {"categoria contributiva", "categoria contributiva"},
    {"note su liquidazione", "Note su liquidazione"},
    {"Struttura Retributiva", "struttura retributiva"},
    {"Mese di liquidazione", "mese di liquidazione"},
    {"Campo Libero ", "Campo libero 01"},
    {"Campo Libero ", "Campo libero 02"},
    {"Campo Libero ", "Campo libero 03"},
    {"Campo Libero ", "Campo libero 04"},
    {"Campo Libero ", "Campo libero 05"},
    {"Campo Libero ", "Campo libero 06"},
    {"Campo Libero ", "Campo libero 07"},
    {"Campo Libero ", "Campo libero 08"},
    {"Codice Fiscale", "Codice Fiscale del Dipendente"},
    {"Dati anagrafici su 2^ Riga", "Campo libero 10"},
};

const Testi_Casella kRitenute[] = {
    {"Imponibile ritenute", "imponibile ritenuta"},
    {"% carico dipendente", "percentuale carico dipendente"},
    {"ritenute a carico del dipendente", "ritenuta carico dipendente"},
    {"% ritenuta a carico del datore di lavoro", "percentuale rit. carico datore lavoro"},
    {"ritenute a carico del datore di lavoro", "ritenuta carico del datore di lavoro"},
    {"conguaglio a carico del dipendente", "ritenute a conguaglio a carico del dipendente"},
    {"conguaglio a carico del datore di lavoro", "ritenute a conguaglio a carico del datore di lavoro"},
    {"anno di riferimento", "anno di riferimento"},
    {"campo libero", "campo libero 01"},
    {"campo libero", "campo libero 02"},
};

// Two kinds of row share this section: entries 0 to 6 are about a salary item, 7 to 14 about a
// settlement.
const Testi_Casella kVoci[] = {
    {"Descrizione Voce retributiva", "Descrizione voce retributiva"},
    {"Importo voce", "importo del compenso"},
    {"Giorni/Ore liquidate", "giorni/ore retribuite"},
    {"Importo ritenuta", "importo riduzioni"},
    {"Data scadenza", "data scadenza"},
    {"libero 1", "campo libero"},
    {"Libero 2", "campo libero"},
    {"Descrizione liquidazione", "descrizione liquidazione"},
    {"Totale lordo", "totale lordo"},
    {"arrotondamento", "arrotondamento"},
    {"netto pagato", "netto pagato"},
    {"imponibile lordo", "imponibile lordo "},
    {"imponibile netto", "imponibile netto"},
    {"imposta netta", "imposta netta"},
    {nullptr, "anno inps"},
};

const Testi_Casella kPeriodi[] = {
    {"giorni retribuiti", "giorni retribuiti"},
    {"ore su ore", "Ore su ore"},
    {"cattedra", "Cattedra"},
    {"assenza/presenza", "assenza/presenza"},
    {"nota", "Nota"},
    {"qualifica", "qualifica"},
    {"scuola servizio", "scuola servizio"},
    {"campo libero", "libero"},
    {"campo libero", "libero"},
    {"campo libero", "libero"},
};

}  // namespace

// The strings are built at the first call and live until the program ends, so the reference stays
// valid. Only the withholding section has its own text here, 20 digits for ten boxes: box 0 gets
// 10, box 1 gets 06. The other three come from the defaults shared by the salary prints.
const std::array<QString, 4>& ParStSt::Larghezze_Default() {
  static const std::array<QString, 4> larghezze = {
      Lunghezze_Predefinite_Stipendi()[0],
      QStringLiteral("10061006101010041010"),
      Lunghezze_Predefinite_Stipendi()[2],
      Lunghezze_Predefinite_Stipendi()[3],
  };
  return larghezze;
}

ParStSt::ParStSt(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Dialogo_Larghezze(ambiente.host(), QStringLiteral("ParStSt"),
                        QStringLiteral("Parametri definizione Stampe")),
      ambiente_(ambiente),
      arrays_(arrays),
      sezioni_{&Lc_A, &Lc_B, &Lc_C, &Lc_D} {
  const std::array<std::span<const Testi_Casella>, 4> testi = {std::span(kGenerale), std::span(kRitenute),
                                                               std::span(kVoci), std::span(kPeriodi)};
  for (std::size_t k = 0; k < sezioni_.size(); ++k) {
    for (const int i : sezioni_[k]->indexes()) {
      platform::TextBox& casella = (*sezioni_[k])(i);
      const Testi_Casella& t = testi[k][std::size_t(i)];
      // Two characters bound a width to 99 and match the two places it takes in the section's
      // string.
      casella.setMaxLength(2);
      casella.setText(QStringLiteral("00"));
      casella.setHint(QString::fromUtf8(t.suggerimento));
      casella.setStatusHint(t.pannello != nullptr ? QString::fromUtf8(t.pannello) : QString());
      // The reference captured is to the box itself, a control of this dialog, so it still holds
      // after the loop has moved on.
      casella.onGotFocus = [&casella] { casella.selectAll(); };
      casella.onKeyPress = Tasto_Larghezza;
      casella.onLostFocus = [&casella] { casella.setText(Testo_Larghezza(casella.text())); };
    }
  }
  // In section order: Command1 is the "Default" button of the periods.
  const std::array<platform::Button*, 4> predefiniti = {&Lc_A_Ok, &Lc_B_Ok, &Lc_C_Ok, &Command1};
  for (std::size_t k = 0; k < predefiniti.size(); ++k)
    predefiniti[k]->onClick = [this, k] {
      Applica_Predefinite(Larghezze_Default()[k], *sezioni_[k], arrays_.Lunghezze.area(int(k)));
    };
  CmdOK.onClick = [this] { conferma(); };
}

void ParStSt::onLoad() {
  for (std::size_t k = 0; k < sezioni_.size(); ++k)
    Mostra_Larghezze(*sezioni_[k], arrays_.Lunghezze.area(int(k)));
}

// Box texts become numbers for the prints and one string per section for the settings, both made
// from the same text so that they agree. The settings are written after the four sections are
// gathered.
void ParStSt::conferma() {
  for (std::size_t k = 0; k < sezioni_.size(); ++k) {
    QString& stringa = arrays_.Lunghezze_Campi_Aree[k];
    // Emptied first because the loop appends: without this a second confirmation would double the
    // string.
    stringa.clear();
    const std::span<int> larghezze = arrays_.Lunghezze.area(int(k));
    for (const int i : sezioni_[k]->indexes()) {
      // Normalized again here, so the result does not depend on the box having lost the focus
      // before the button ran.
      const QString testo = Testo_Larghezza((*sezioni_[k])(i).text());
      larghezze[std::size_t(i)] = int(shell::Valore_Iniziale(testo));
      // Joined without separators in index order, so a width is known by its place alone: "10"
      // then "06" gives "1006".
      stringa += testo;
    }
  }
  // The TFR details' string is the TFR dialog's to write.
  output::Scrive_Lunghezze_Campi(
      ambiente_, shell::File_Ini_Condiviso(ambiente_), Sezione_Lunghezze_Retribuzioni(),
      output::Chiavi_Lunghezze_Retribuzioni().mid(0, 4), arrays_.Lunghezze_Campi_Aree);
  unload();
}

// The dialog lives on this stack frame and keeps references to both arguments, which must outlive
// the modal call. After a confirmation the caller finds the new widths already in `arrays`.
void Mostra_ParStSt(platform::Ambiente& ambiente, output::Array_Stampa& arrays) {
  ParStSt dialogo(ambiente, arrays);
  ambiente.host().showModal(dialogo);
}

}  // namespace payroll
