/*
 * Turns personal-data choices into one fixed-position selection text for a student print. The
 * constructor fills the sex list and wires the events; onLoad then reads the lists other than the
 * municipalities and puts the choices at their neutral values. The municipality lists wait for the
 * button, because they are long. While the dialog is in use, the option buttons keep Opz_Naz up to
 * date and lasciaData keeps Data_Da and Data_A, since conferma reads those strings and not the
 * controls behind them. conferma writes each value at its place and stores the text in
 * Selezioni_Stampa[0].
 */
#include "prints/students/sel_anagrafica.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "prints/students/definizioni_alunni.h"
#include "prints/students/sel_comuni.h"
#include "shell/date.h"
#include "shell/tasti.h"

namespace prints::students {

using selezioni::Dopo_Errore;
using selezioni::Leggi_Righe;
using selezioni::Scrivi;
using selezioni::Ultimi;
using selezioni::Voce_Scelta;

namespace {

const QString kDataVuota = QStringLiteral("00/00/0000");
// The same absence in yyyymmdd form; conferma also uses it as left padding for a bound that is
// still empty.
const QString kNessunaData = QStringLiteral("00000000");

// The code at the end of a list entry "description - code".
QString codice(const platform::ComboBox& lista) {
  // Counted from the end, so hyphens in the description do no harm: "Roma - 0123" gives "0123". A
  // blank entry gives "", and Scrivi then leaves the template's characters in place.
  return Ultimi(Voce_Scelta(lista), 4);
}

}  // namespace

Sel_Anag::Sel_Anag(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Form(ambiente.host(), QStringLiteral("Sel_Anag"), QStringLiteral("Altre Selezioni da Anagrafico")),
      ambiente_(ambiente),
      arrays_(arrays) {
  for (platform::ComboBox* lista :
       {&Sesso_Sel, &Cittadinanza_Sel, &Com_Na_Sel, &Com_Re_Sel, &Frazioni_Sel, &Stato_Civ_Sel}) {
    lista->setEditable(true);
    lista->setHighlightsFocus(false);
  }
  for (const char* voce : {"", "M", "F"}) Sesso_Sel.addItem(QString::fromLatin1(voce));
  Cap_Re_Sel.setMaxLength(5);
  Distretto_Sel.setMaxLength(4);
  CmdOK.setDefault(true);
  CmdExit.setCancel(true);

  // The index is captured by value, so each button keeps its own digit: button 3 puts "3" into
  // Opz_Naz, which conferma writes at position 2.
  for (const int i : Opz_Cee.indexes()) Opz_Cee(i).onClick = [this, i] { Opz_Naz = QString::number(i); };
  Car_Com.onClick = [this] {
    const platform::WorkScope clessidra(host(), QString());
    Leggi_Comuni();
  };
  for (platform::DateBox* campo : {&Da_Data, &A_Data}) {
    // Bounds of a birth date: a day, month or year may be left out.
    campo->setAcceptsPartialDate(true);
    // The handlers copy the pointer, which refers to a control of this form and so stays valid
    // after the loop.
    campo->onGotFocus = [campo] { campo->selectAll(); };
    campo->onLostFocus = [this, campo] { lasciaData(*campo); };
  }
  shell::Tasti_Data(ambiente_, A_Data);
  Cap_Re_Sel.onGotFocus = [this] { Cap_Re_Sel.selectAll(); };
  Cap_Re_Sel.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Distretto_Sel.onGotFocus = [this] { Distretto_Sel.selectAll(); };
  CmdOK.onClick = [this] { conferma(); };
  CmdExit.onClick = [this] { annulla(); };
}

void Sel_Anag::onLoad() {
  // The hourglass while the lists are read; the pointer is back once the dialog has loaded.
  const platform::WorkScope clessidra(host(), QString());
  // Leggi_Righe reports failed queries and rows by itself; an exception that still arrives here
  // skips the remaining steps.
  try {
    // The municipalities, thousands in the host, wait for "Leggi Comuni".
    Leggi_Stati();
    Leggi_Frazioni();
    Leggi_Stato_Civile();
    Opz_Cee(0).setValue(true);
    // Set explicitly, so the digit does not depend on setValue running the click handler.
    Opz_Naz = QStringLiteral("0");
    Sesso_Sel.setListIndex(0);
    Da_Data.setText(kDataVuota);
    A_Data.setText(kDataVuota);
    // Empty means that the box has not been left yet: lasciaData then skips the order check.
    Data_Da.clear();
    Data_A.clear();
  } catch (const std::exception& e) {
    selezioni::Mostra_Errore_Caricamento(ambiente_, name(), e);
  }
}

void Sel_Anag::Leggi_Stati() {
  Cittadinanza_Sel.clear();
  // The blank entry goes in before the query, so entry 0 can be chosen even when the query fails.
  Cittadinanza_Sel.addItem(QString());
  Leggi_Righe(
      ambiente_, QStringLiteral("Leggi_Stati"),
      QStringLiteral("SELECT * FROM tb_usr_stati ORDER BY fs_stati_id"), {}, {},
      [this](const platform::db::Recordset& rs) {
        const QString cittadinanza = rs.text(QStringLiteral("fs_stati_citt_desc"));
        if (!cittadinanza.trimmed().isEmpty())
          Cittadinanza_Sel.addItem(cittadinanza + QStringLiteral(" - ") +
                                   rs.text(QStringLiteral("fs_stati_ID")));
      },
      Dopo_Errore::Prosegue);
  Cittadinanza_Sel.setListIndex(0);
}

// One query fills both lists with the same entries in the same order. Reading again drops the
// earlier choice in both.
void Sel_Anag::Leggi_Comuni() {
  for (platform::ComboBox* lista : {&Com_Na_Sel, &Com_Re_Sel}) {
    lista->clear();
    lista->addItem(QString());
  }
  Leggi_Righe(
      ambiente_, QStringLiteral("Leggi_Comuni"),
      QStringLiteral("SELECT * FROM tb_usr_comuni ORDER BY fs_comuni_desc"), {}, {},
      [this](const platform::db::Recordset& rs) {
        const QString nome = rs.text(QStringLiteral("fs_comuni_desc"));
        if (nome.trimmed().isEmpty()) return;
        const QString voce = nome + QStringLiteral(" - ") + rs.text(QStringLiteral("fs_comuni_id"));
        Com_Na_Sel.addItem(voce);
        Com_Re_Sel.addItem(voce);
      },
      Dopo_Errore::Prosegue);
  Com_Na_Sel.setListIndex(0);
  Com_Re_Sel.setListIndex(0);
}

void Sel_Anag::Leggi_Frazioni() {
  Frazioni_Sel.clear();
  Frazioni_Sel.addItem(QString());
  // Hamlets without a description are listed all the same.
  Leggi_Righe(
      ambiente_, QStringLiteral("Leggi_Frazioni"),
      QStringLiteral("SELECT * FROM tb_usr_fraz ORDER BY fs_fraz_desc"), {}, {},
      [this](const platform::db::Recordset& rs) {
        Frazioni_Sel.addItem(rs.text(QStringLiteral("fs_fraz_desc")) + QStringLiteral(" - ") +
                             rs.text(QStringLiteral("fs_fraz_id")));
      },
      Dopo_Errore::Prosegue);
  Frazioni_Sel.setListIndex(0);
}

// conferma stores just the first character of an entry, so the digit must stay in front.
void Sel_Anag::Leggi_Stato_Civile() {
  Stato_Civ_Sel.clear();
  for (const char* voce :
       {"", "0 - Celibe/Nubile", "1 - Coniugato/a", "2 - Separato/a", "3 - Divorziato/a", "4 - Vedovo/a"})
    Stato_Civ_Sel.addItem(QString::fromLatin1(voce));
  Stato_Civ_Sel.setListIndex(0);
}

void Sel_Anag::lasciaData(platform::DateBox& campo) {
  QString testo = campo.text();
  // Blank places count as left out: "  /05/1990" becomes "00/05/1990" in the box and "19900500" as
  // the bound.
  testo.replace(QLatin1Char(' '), QLatin1Char('0'));
  campo.setText(testo);
  const QString limite = testo == kDataVuota ? kNessunaData : shell::RovesciaData(testo);
  if (&campo == &Da_Data) {
    Data_Da = limite;
    return;
  }
  Data_A = limite;
  // An upper bound of zeros means no limit, so there is nothing to compare.
  if (testo == kDataVuota) return;
  // Only the upper bound is checked against the lower, and only when it is left.
  if (Data_A < Data_Da && !Data_Da.isEmpty() && Data_Da != kNessunaData) {
    host().beep();
    host().messageBox(QStringLiteral("La Data Finale deve essere superiore alla data Iniziale"),
                      platform::mb::Information, caption());
    A_Data.setFocus();
  }
}

void Sel_Anag::conferma() {
  // The template supplies what the choices do not: Scrivi leaves its characters wherever a value
  // is empty or short.
  QString selezione = Selezione_Anagrafica_Vuota();
  Scrivi(selezione, 1, Voce_Scelta(Sesso_Sel), 1);
  Scrivi(selezione, 2, Opz_Naz, 1);
  Scrivi(selezione, 3, codice(Cittadinanza_Sel), 4);
  Scrivi(selezione, 7, codice(Com_Na_Sel), 4);
  Scrivi(selezione, 11, codice(Com_Re_Sel), 4);
  // Zero-filled on the left: "123" becomes "00000123", whose last five characters are "00123". An
  // empty box gives "00000".
  Scrivi(selezione, 15, Ultimi(QStringLiteral("00000") + Cap_Re_Sel.text(), 5), 5);
  Scrivi(selezione, 20, codice(Frazioni_Sel), 4);
  // A full bound passes unchanged, since its eight characters are the last eight; an empty one
  // becomes eight zeros.
  Scrivi(selezione, 24, Ultimi(kNessunaData + Data_Da, 8), 8);
  Scrivi(selezione, 32, Ultimi(kNessunaData + Data_A, 8), 8);
  Scrivi(selezione, 40, Handicap_Sel.isTicked() ? QStringLiteral("1") : QStringLiteral("0"), 1);
  Scrivi(selezione, 41, Voce_Scelta(Stato_Civ_Sel).left(1), 1);
  // Padded on the right with blanks, so "12" fills all four places and none of the template shows
  // through.
  Scrivi(selezione, 42, (Distretto_Sel.text().left(4) + QStringLiteral("    ")).left(4), 4);
  arrays_.Selezioni_Stampa[0] = selezione;
  unload();
}

void Sel_Anag::annulla() {
  Opz_Cee(0).setValue(true);
  Opz_Naz = QStringLiteral("0");
  Sesso_Sel.setListIndex(0);
  // These two lists have no entry 0 until Leggi_Comuni has run; the other lists get theirs at
  // construction or load.
  if (Com_Na_Sel.listCount() > 0) {
    Com_Na_Sel.setListIndex(0);
    Com_Re_Sel.setListIndex(0);
  }
  Frazioni_Sel.setListIndex(0);
  Cittadinanza_Sel.setListIndex(0);
  Stato_Civ_Sel.setListIndex(0);
  Cap_Re_Sel.setText(QString());
  Distretto_Sel.setText(QString());
  Handicap_Sel.setValue(0);
  Da_Data.setText(kDataVuota);
  A_Data.setText(kDataVuota);
  // conferma reads these strings, so they must be reset together with the boxes, or the old bounds
  // would still be written.
  Data_Da = kNessunaData;
  Data_A = kNessunaData;
}

}  // namespace prints::students
