/*
 * Runs the dialog in which the user sets the print width of the fields in five areas, numbered 0
 * to 4. The constructor wires the boxes and buttons, onLoad then fills the boxes from the shared
 * width arrays, and conferma carries them back into those arrays, into the width strings and into
 * the settings file. The same area number picks the control array, the default string, the width
 * span and the panel texts, so their order must agree everywhere. The dialog works directly on the
 * caller's print arrays and keeps no copy to go back to.
 */
#include "prints/students/larghezze_alunni.h"

#include "output/lunghezze.h"
#include "output/scelta_campi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/students/definizioni_alunni.h"
#include "prints/students/qvalstal.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

namespace prints::students {

namespace {

// The position in each of these tables is the box index, which is also the field's place in its
// area's width string. An entry added or removed in the middle would shift the text of every box
// after it.
const char* const kPannelloAnagrafe[] = {"Progressivo riga",
                                         "Codice dell'alunno",
                                         "Matricola dell'alunno",
                                         "Cognome",
                                         "Nome",
                                         "Sesso",
                                         "Codice Fiscale",
                                         "Codice del Comune di Nascita",
                                         "Descrizione del Comune di Nscita",
                                         "Provincia di Nascita",
                                         "Data di Nascita",
                                         "Cittadinanza",
                                         "Stato Civile",
                                         "Scuola di Frequenza",
                                         "Codice del comune di Residenza",
                                         "Descrizione del Comune di Residenza",
                                         "C.A.P.Comune di Residenza",
                                         "Provincia di Residenza",
                                         "Indirizzo",
                                         "Codice della Frazione",
                                         "Descrizione della frazione",
                                         "Primo Telefono",
                                         "Secondo Telefono",
                                         "Indirizzo E_Mail",
                                         "Campo Libero 1 <0>=Lunghezza campo descrittivo",
                                         "Campo Libero 2 <0>=Lunghezza campo descrittivo",
                                         "Campo Libero 3 <0>=Lunghezza campo descrittivo",
                                         "Campo Libero 4 <0>=Lunghezza campo descrittivo",
                                         "Descrizione del tipo di Handicam",
                                         "Grado di Handicap"};

const char* const kPannelloFamiliari[] = {"Id del Tutore",
                                          "Cognome",
                                          "Nome",
                                          "Sesso",
                                          "Codice Fiscale",
                                          "Codice del Comune di Nascita",
                                          "Descrizione del Comune di Nscita",
                                          "Provincia di Nascita",
                                          "Data di Nascita",
                                          "Cittadinanza",
                                          "Codice del comune di Residenza",
                                          "Descrizione del Comune di Residenza",
                                          "C.A.P.Comune di Residenza",
                                          "Indirizzo",
                                          "Codice della Frazione",
                                          "Descrizione della frazione",
                                          "Telefono",
                                          "Titolo di studio",
                                          "1^ Professione",
                                          "2^ Professione",
                                          "Indirizzo E_Mail",
                                          "Stato",
                                          "Grado di Parentela",
                                          "Campo Libero 2 "};

// Covers boxes 0 to 39; Testo_Pannello answers for 40 to 47 itself. The positions agree with the
// field codes of the footer's legend, for example 22 for the insured flag and 34 for "Dopo Mensa".
const char* const kPannelloCurricolo[] = {"Anno Scolastico",
                                          "Anni di Iscrizione nella classe",
                                          "Data di iscrizione",
                                          "Fornito di",
                                          "Cod. Mecc. Scuola di provenienza",
                                          "Classe frequentata",
                                          "Primo piano di studi",
                                          "Secondo piano di studi",
                                          "Esito scolastico",
                                          "Voto",
                                          "Flag Privatista/Esterno",
                                          "Credito scolastico ",
                                          "Credito formativo",
                                          "1° Esonero",
                                          "1° Motivo di esonero",
                                          "1^ Materia Alternativa",
                                          "2° Esonero",
                                          "2° Motivo di esonero",
                                          "2^ Materia Alternativa",
                                          "3° Esonero",
                                          "Sezione",
                                          "Anno di corso",
                                          "Flag Assicurato",
                                          "Flag Gruppo Sportivo",
                                          "Flag Servizio Mensa",
                                          "Flag Alunno Attivo",
                                          "Gruppo Appartenenza",
                                          "Note su Curricolo",
                                          "Situazione contributi",
                                          "Situazione Esenzioni",
                                          "Assolvimento obbligo formativo",
                                          "Data Trasferimento/Cessazione",
                                          "Causa trasferimento/Cessazione",
                                          "Codice Meccanografico Scuola destinazione",
                                          "Dopo Mensa S/N",
                                          "Pre Scuola S/N",
                                          "Post Scuola S/N",
                                          "Orario Settimanale Descrizione",
                                          "Numero Ore",
                                          "Mezzi di trasporto"};

// Ends at box 22; the free fields from 23 on get a computed text in Testo_Pannello.
const char* const kPannelloIscrizioni[] = {"Anno Scolastico",
                                           "Data di iscrizione",
                                           "Cod. Mecc. Scuola di provenienza",
                                           "Fornito di",
                                           "Giudizio",
                                           "Note su Iscrizioni",
                                           "Corso Studi",
                                           "Anno di Iscrizione",
                                           "Sezione",
                                           "1° Piano di Studi",
                                           "2° Piano di Studi",
                                           "1^ Lingua Straniera",
                                           "2^ Lingua Straniera",
                                           "3^ Lingua Straniera",
                                           "1° Esonero",
                                           "1° Motivo di esonero",
                                           "2° Esonero",
                                           "2° Motivo di esonero",
                                           "3° Esonero",
                                           "3° Motivo di esonero",
                                           "Situazione contributi",
                                           "Situazione Esenzioni",
                                           "Flag Frequentante"};

const char* const kPannelloVarie[] = {"Nomade",
                                      "Annotazioni",
                                      "Medico",
                                      "Telefono del Medico",
                                      "Intolleranze Alimentari",
                                      "Allergie",
                                      "Codice della A.S.L.",
                                      "Descrizione della A.S.L.",
                                      "Gruppo Sangue",
                                      "Fattore Rh"};

// N is deduced from the table, so the bound follows its length without a separate count. The
// negative test must come before the cast, which would turn -1 into a huge unsigned number.
// Outside the table the result is a null QString, not merely an empty one, and collega relies on
// that difference.
template <std::size_t N>
QString vocePannello(const char* const (&testi)[N], int i) {
  return i >= 0 && std::size_t(i) < N ? QString::fromUtf8(testi[i]) : QString();
}

}  // namespace

const std::array<QString, 5>& Lunghezze_Predefinite_Parametri() {
  // Built once, at the first call, and shared from then on, so the returned reference stays valid
  // between calls.
  static const std::array<QString, 5> lunghezze = [] {
    std::array<QString, 5> l = Lunghezze_Predefinite();
    // Only area 2 departs from the general defaults. The string holds two digits a field, so field
    // i starts at character 2 * i: fields 20 and 21 take characters 40 to 43, and a digit too many
    // or too few would misplace every width after it.
    l[2] = QStringLiteral(
        "0902102010203030200402029920202020202020202002020202049910203010301002020220051020202020202020"
        "20");
    return l;
  }();
  return lunghezze;
}

QString ParamSt::Testo_Pannello(int area, int i) {
  switch (area) {
    case 0: return vocePannello(kPannelloAnagrafe, i);
    case 1: return vocePannello(kPannelloFamiliari, i);
    case 2:
      // Eight boxes share one text; they are caught here because the table stops at 39 and would
      // give null for them.
      if (i >= 40 && i <= 47) return QStringLiteral("Attività Opzionali e Facoltative");
      return vocePannello(kPannelloCurricolo, i);
    case 3:
      // Box 23 gives "Libero 1" and box 29 "Libero 7".
      if (i >= 23 && i <= 29) return QStringLiteral("Libero ") + QString::number(i - 22);
      return vocePannello(kPannelloIscrizioni, i);
    case 4: {
      // Negative indexes come this way too, and vocePannello answers them with null.
      if (i < 10) return vocePannello(kPannelloVarie, i);
      static const char* const tabelle[] = {" su anagrafe Alunni", " su Anagrafe Tutori",
                                            " su Curricolo Alunni"};
      // Must stand before the division: box 40 would give k = 3, past the end of the three
      // suffixes.
      if (i > 39) return QString();
      // Boxes 10 to 39 form three groups of ten, each counted from 1. Box 10 gives k = 0 and
      // number 1, on the students' register; box 27 gives k = 1 and 27 - 9 - 10 = 8, on the
      // guardians'; box 39 gives k = 2 and number 10, on the curriculum.
      const int k = (i - 10) / 10;
      return QStringLiteral("Campo Aggiuntivo ") + shell::Str(i - 9 - 10 * k) + QString::fromUtf8(tabelle[k]);
    }
    default: return QString();
  }
}

// The order of the pointers in aree_ defines the area numbers: predefiniti(2), for instance, has
// to find Lc_C. The control arrays are built by the initializers in the class, before the body
// runs, so collega finds the boxes in place.
ParamSt::ParamSt(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Dialogo_Larghezze(ambiente.host(), QStringLiteral("ParamSt"),
                        QStringLiteral("Parametri definizione stampe")),
      ambiente_(ambiente),
      arrays_(arrays),
      aree_{&Lc_A, &Lc_F, &Lc_C, &Lc_I, &Lc_V} {
  collega();
}

void ParamSt::collega() {
  for (std::size_t k = 0; k < aree_.size(); ++k) {
    for (const int i : aree_[k]->indexes()) {
      platform::TextBox& casella = (*aree_[k])(i);
      casella.setMaxLength(2);
      // A starting text only: onLoad puts the stored widths in its place.
      casella.setText(QStringLiteral("00"));
      casella.setHighlightsFocus(true);
      const QString testo = Testo_Pannello(int(k), i);
      // The handler captures the box itself, not the loop's variable, and its own copy of the
      // text, so it stays good after the loop ends. It also holds this, and so must not outlive
      // the dialog.
      casella.onGotFocus = [this, &casella, testo] {
        casella.selectAll();
        // A box without a text leaves the panel showing what it showed before.
        if (!testo.isNull()) setStatusText(testo);
      };
      casella.onKeyPress = Tasto_Larghezza;
      // The text is normalised on leaving the box; conferma repeats this for a box that has not
      // yet lost the focus.
      casella.onLostFocus = [&casella] { casella.setText(Testo_Larghezza(casella.text())); };
    }
  }
  Def_A.onClick = [this] { predefiniti(0); };
  Def_F.onClick = [this] { predefiniti(1); };
  Def_C.onClick = [this] { predefiniti(2); };
  Def_I.onClick = [this] { predefiniti(3); };
  Def_V.onClick = [this] { predefiniti(4); };
  CmdOk.onClick = [this] { conferma(); };
  Help.onClick = [this] { aiuto(); };
}

// The widths come from the arrays in memory, not from the settings file or the strings, so a
// change made earlier in the same window shows up again when the dialog is reopened.
void ParamSt::onLoad() {
  for (std::size_t k = 0; k < aree_.size(); ++k) Mostra_Larghezze(*aree_[k], arrays_.Lunghezze.area(int(k)));
}

// Boxes and width array are handed over together, so the new widths count at once, without "&Ok".
// The area's width string is not passed and is rebuilt only by conferma. The area must be 0 to 4,
// as neither index is checked here.
void ParamSt::predefiniti(int area) {
  Applica_Predefinite(Lunghezze_Predefinite_Parametri()[std::size_t(area)], *aree_[std::size_t(area)],
                      arrays_.Lunghezze.area(area));
}

// Rebuilds the five areas first and writes the file once at the end. If the writing fails, arrays
// and strings already hold the new widths and keep them for this window, while the user sees the
// error number.
void ParamSt::conferma() {
  try {
    for (std::size_t k = 0; k < aree_.size(); ++k) {
      QString& stringa = arrays_.Lunghezze_Campi_Aree[k];
      // The string is built by appending, so the old one has to go first; otherwise the new widths
      // would stand behind the old ones and not be found at their places.
      stringa.clear();
      const std::span<int> larghezze = arrays_.Lunghezze.area(int(k));
      for (const int i : aree_[k]->indexes()) {
        // Two characters a field, even for a box still being typed in: a shorter one would shift
        // the width of every field after it.
        const QString testo = Testo_Larghezza((*aree_[k])(i).text());
        // The number and the string come from the same normalised text, so they cannot disagree.
        // The index is the box's own, so the area's span must reach at least as far as its highest
        // box.
        larghezze[std::size_t(i)] = int(shell::Valore_Iniziale(testo));
        stringa += testo;
      }
    }
    output::Scrive_Lunghezze_Campi(ambiente_, shell::File_Ini_Condiviso(ambiente_), Sezione_Lunghezze_Alunni,
                                   output::Chiavi_Lunghezze_Alunni(), arrays_.Lunghezze_Campi_Aree);
  } catch (const std::exception& e) {
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    const long numero = errore != nullptr ? errore->numero() : shell::Errore_Interno;
    host().messageBox(
        QStringLiteral("Si è verificato l'errore") + shell::Str(numero) + QStringLiteral(" in Cmd_Ok"),
        platform::mb::OkOnly);
  }
  // Outside the try: the dialog closes after a failure as well, once the message is dismissed.
  unload();
}

void ParamSt::aiuto() {
  const shell::Globali& g = shell::globali(ambiente_);
  shell::Apri_Manuale(ambiente_, g.Cod_Programma, g.Modo_Esecuzione, caption(), name());
}

// The dialog lives on this stack frame and refers to f.Arrays, so it depends on showModal
// returning only once it is closed. No result comes back: the caller finds changed widths in its
// arrays but cannot tell "&Ok" from the close box.
void Mostra_ParamSt(QVALSTAL& f) {
  ParamSt dialogo(f.ambiente(), f.Arrays);
  f.host().showModal(dialogo);
}

}  // namespace prints::students
