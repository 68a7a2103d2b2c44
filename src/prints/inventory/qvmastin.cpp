// The inventory report window: its load and close, the lists, the fields of each job, the saved
// definitions and the column widths, and the run driver behind OK.

#include "prints/inventory/qvmastin.h"

#include "inventory/liste_inventario.h"

#include "output/dialogo_larghezze.h"
#include "output/dispositivo.h"
#include "output/lunghezze.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/forms/long_work.h"
#include "shell/codici_campo.h"
#include "shell/connessione_voved.h"
#include "shell/date.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QDate>

#include <cmath>
#include <functional>
#include <utility>

namespace prints::inventory {

using ::inventory::Estensioni_QVMASTIN;
using ::inventory::Lavoro_Disponibile;
using ::inventory::Lavoro_Inventario;
using ::inventory::Lista_Scuole;
using ::inventory::Parametri_Inventario;
using ::inventory::Stato_Rivalutazioni;
using ::inventory::Voce_Ubicazione;

namespace {

// The position in this table, and in kTitoli below, is the column code that Cella_Bene and
// Tipo_Campo_Bene switch on. The tables must keep the same order and be filled to the end, as an
// entry left out would be a null pointer.
const char* const kDidascalie[Numero_Campi_Beni] = {
    "Progressivo",       "N.ro di Inventario", "Data Carico",    "N.ro Precedente",    "Dettaglio",
    "Ubicazione",        "Categoria",          "Annotazione",    "Cod.Articolo",       "Descriz.ne Articolo",
    "Anno di Carico",    "N.ro di Carico",     "Aliquota Iva",   "Rag.Soc. Fornitore", "Causale Carico",
    "Tab.Rivalutazione", "Condizione ",        "Test in Carico", "Quantità",           "Valore Unitario",
    "Valore Rivalutato", "Data Scarico",       "Motivo Scarico", "Causale Scarico",    "Valore con Iva"};

const char* const kTitoli[Numero_Campi_Beni] = {"Progr.",
                                                "N.ro Inv.",
                                                "DT Carico ",
                                                "N.ro Prec",
                                                "Dettaglio Bene",
                                                "Ubicazione",
                                                "Cat.",
                                                "Nota su carico",
                                                "Cod.Art.",
                                                "Descrizione del bene",
                                                "Anno",
                                                "N.ro Car.",
                                                "%IVA",
                                                "Ragione Sociale del Fornitore",
                                                "Causale Carico",
                                                "Tab.Rivalutazione",
                                                "Condizione",
                                                "Test",
                                                "Qta",
                                                "Valore Bene",
                                                "Valore Riv.",
                                                "DT Scarico",
                                                "Motivo Scarico",
                                                "Caus.",
                                                "Costo+Iva"};

// The rows follow the values of Stato_Scelto, because Stato() casts the list index to it. Row 3 is
// also the one that allows Ripristina.
const char* const kStati[] = {"Tutti", "In Carico", "Scaricati", "Passati altro Inv."};

// The two-digit codes of a stored list that name an item column; any other pair is dropped.
QString codiciValidi(const QString& lista) {
  QString validi;
  // Reads two characters at a time; a lone last digit is ignored, so "00012" gives 00 and 01.
  for (qsizetype p = 0; p + 1 < lista.size(); p += 2) {
    const QString coppia = lista.mid(p, 2);
    if (!coppia.at(0).isDigit() || !coppia.at(1).isDigit()) continue;
    // The codes kept here are later used as indexes of the Stampa1 boxes, so a pair such as "25"
    // must not get through.
    if (coppia.toInt() < Numero_Campi_Beni) validi += coppia;
  }
  return validi;
}

}  // namespace

long Numero_Casella(const QString& testo) {
  // The cast cuts a fraction towards zero: 12.7 counts as 12.
  return long(shell::Valore_Iniziale(testo.trimmed()));
}

QString Sezione_Selezioni_Inventario() {
  return output::Sezione_Selezioni(QStringLiteral("INVENTARIO"));
}
QString Sezione_Lunghezze_Inventario() {
  return output::Sezione_Lunghezze(QStringLiteral("INVENTARIO"));
}

const std::array<QString, 2>& Stampe_Predefinite_Inventario() {
  // After the first bar come the description, the column codes two digits each ("000102" is
  // columns 0, 1 and 2), four more lists left empty, the flag of the separating rule and a final
  // 0. Definizione_Corrente writes its fields in the same order.
  static const std::array<QString, 2> stampe = {
      QStringLiteral("|ELENCO BENI IN INVENTARIO|00010203090405061016171819|||||0|0|"),
      QStringLiteral(
          "|ELENCO BENI IN INVENTARIO CON ESTREMI DISCARICO|000102030905061016171819212223|||||0|0|")};
  return stampe;
}

QString Didascalia_Campo_Bene(int codice) {
  return codice >= 0 && codice < Numero_Campi_Beni ? QString::fromUtf8(kDidascalie[codice]) : QString();
}

QString Titolo_Campo_Bene(int codice) {
  return codice >= 0 && codice < Numero_Campi_Beni ? QString::fromUtf8(kTitoli[codice]) : QString();
}

output::Tipo_Colonna Tipo_Campo_Bene(int codice) {
  using output::Tipo_Colonna;
  // The numbers are the column codes of Cella_Bene. A column added there and not here is treated
  // as text.
  switch (codice) {
    case 2:
    case 21: return Tipo_Colonna::Data;
    case 12:
    case 18:
    case 19:
    case 20:
    case 24: return Tipo_Colonna::Numero;
    // Columns that look like numbers but may hold something else: code 1, for instance, can print
    // "10-12".
    case 0:
    case 1:
    case 3:
    case 10:
    case 11:
    case 17: return Tipo_Colonna::Non_Noto;
    default: return Tipo_Colonna::Testo;
  }
}

QVMASTIN::QVMASTIN(platform::Ambiente& ambiente, Estensioni_QVMASTIN estensioni)
    : Form(ambiente.host(), QStringLiteral("QVMASTIN"), QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO")),
      ambiente_(ambiente),
      estensioni_(std::move(estensioni)) {
  Anno_Sel.setMaxLength(4);
  Da_N.setMaxLength(6);
  Ad_N.setMaxLength(6);
  Copie.setMaxLength(2);
  Costo.setMaxLength(10);
  Segno.setMaxLength(2);
  Intesta_Stampa.setMaxLength(132);
  Sep_Campo.setMaxLength(3);
  for (const int i : Lc_A.indexes()) {
    Lc_A(i).setMaxLength(2);
    Lc_A(i).setText(QStringLiteral("00"));
  }
  for (const char* stato : kStati) Tp_sce.addItem(QString::fromUtf8(stato));
  // Options 1 to 5 are the maintenance jobs, and one whose hooks were not supplied cannot be
  // chosen. Option 0, the print, needs no hook and is left alone.
  for (int k = 1; k <= 5; ++k) Tipo_Lav(k).setEnabled(Lavoro_Disponibile(estensioni_, Lavoro_Inventario(k)));
  CmdOk.setDefault(true);
  // The handlers are connected last, so the texts set above do not set them off.
  collegaEventi();
}

QVMASTIN::~QVMASTIN() = default;

Lavoro_Inventario QVMASTIN::Lavoro() const {
  // The index of the option is the value of the job. With no option on, the window behaves as for
  // the print.
  for (const int i : Tipo_Lav.indexes())
    if (Tipo_Lav(i).value()) return Lavoro_Inventario(i);
  return Lavoro_Inventario::Stampa;
}

Stato_Scelto QVMASTIN::Stato() const {
  const int i = Tp_sce.listIndex();
  // A list without a selected row has index -1, which reads as Tutti rather than being cast to a
  // state that does not exist.
  return i >= 0 && i <= 3 ? Stato_Scelto(i) : Stato_Scelto::Tutti;
}

void QVMASTIN::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { tastoFine(); };
  Help.onClick = [this] { shell::Apri_Manuale(ambiente_, Programma_Inventario, QString()); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  for (const int i : dstampa.indexes()) dstampa(i).onClick = [this, i] { cambiaDispositivo(i); };
  for (const int i : Tipo_Lav.indexes()) Tipo_Lav(i).onClick = [this] { Abilita_Campi(); };
  Sep_Campo.onLostFocus = [this] {
    // When no separator comes back, Br keeps the one in use.
    if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
  };
  for (const int i : Scuola_Sel.indexes())
    Scuola_Sel(i).onLostFocus = [this, i] {
      // While the window loads, onLoad reads the lists itself, and a second reading from here
      // would be wasted.
      if (Caricamento_In_Corso == 0) Leggi_Tabelle(i);
    };
  for (const int i : Inv_Sel.indexes()) Inv_Sel(i).onLostFocus = [this] { Proponi_File_Origine(); };
  for (platform::TextBox* numero : {&Da_N, &Ad_N, &Anno_Sel, &Copie, &Costo})
    numero->onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Sel.onGotFocus = [this] { Anno_Sel.selectAll(); };
  Costo.onGotFocus = [this] { Costo.selectAll(); };
  Costo.onLostFocus = [this] {
    // The counterpart of lasciaSegno: emptying the cost removes the sign, as an empty sign removes
    // the cost, so one is not left without the other.
    if (Costo.text().trimmed().isEmpty()) Segno.setText(QString());
  };
  Copie.onLostFocus = [this] {
    if (Numero_Casella(Copie.text()) == 0) Copie.setText(QStringLiteral("1"));
  };
  Segno.onGotFocus = [this] { Segno.selectAll(); };
  Segno.onLostFocus = [this] { lasciaSegno(); };
  File_Origine.onGotFocus = [this] { Proponi_File_Origine(); };
  File_Origine.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 9); };
  Data_Stampa.onGotFocus = [this] { Data_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Stampa);
  Da_Riv.onClick = [this] { cliccaDaRiv(); };
  Ripristina.onClick = [this] {
    // Ticking Ripristina also ticks Pilota; taking the tick away leaves Pilota as it is.
    if (Ripristina.isTicked()) Pilota.setValue(1);
  };
  Scarica_Beni.onClick = [this] {
    if (Lavoro() == Lavoro_Inventario::Stampa) return;
    Scarica_Beni.setCaption(Scarica_Beni.isTicked()
                                ? QStringLiteral("Scarica i Beni sull'inventario Origine")
                                : QStringLiteral("Non Scarica i Beni dall'inventario Origine"));
  };
  Tp_sce.onLostFocus = [this] {
    // Passing through the list clears the restore even when the row has not changed, so it has to
    // be ticked again after the state is settled.
    Ripristina.setValue(0);
    Ripristina.setEnabled(Tp_sce.listIndex() == 3);
  };
  // Copies the handler just assigned, so this line must stay below that assignment.
  Tp_sce.onClick = Tp_sce.onLostFocus;
  Intesta_Stampa.onKeyPress = [](int& tasto) { output::Tasto_Descrizione_Stampa(tasto); };
  Stampa_Sel.onClick = [this] {
    // During the load the first row is selected by the program, and onLoad then calls
    // Passa_A_Form_La_Selezione itself.
    if (Caricamento_In_Corso == 1) return;
    Passa_A_Form_La_Selezione(Stampa_Sel.listIndex());
  };
  Salva_Stampa.onClick = [this] { tastoSalvaStampa(); };
  for (const int i : Stampa1.indexes()) Stampa1(i).onClick = [this, i] { cliccaCampo(i); };
  for (const int i : Lc_A.indexes()) {
    Lc_A(i).onGotFocus = [this, i] { Lc_A(i).selectAll(); };
    Lc_A(i).onKeyPress = [](int& tasto) { output::Dialogo_Larghezze::Tasto_Larghezza(tasto); };
    Lc_A(i).onLostFocus = [this, i] { lasciaLarghezza(i); };
  }
  Lc_A_Ok.onClick = [this] { predefinite(); };
}

void QVMASTIN::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  // `passo` tells the handler at the end how far the load got: 1 covers opening the database and
  // reading the lists, and is the value that has the failure reported as a database one.
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    if (g.Da_Menu == 0) shell::Imposta_Versione(ambiente_);
    g.Cod_Area = Area_Inventario;
    g.Cod_Programma = Programma_Inventario;
    shell::leggi_Parametri_Generali(ambiente_);
    try {
      leggi_Parametri_Area();
    } catch (const platform::Errore& e) {
      host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                        QStringLiteral(" in leggi_Parametri_Area"));
      // Without the area's parameters the window cannot go on. This leaves through the first
      // handler at the end, which passes it on and adds no second message.
      throw shell::Fine_Programma();
    }
    // Widths not stored yet are replaced by the defaults before being split into the boxes.
    if (Lunghezze_Campi_Beni.isEmpty()) Lunghezze_Campi_Beni = Lunghezze_Predefinite_Beni;
    output::Leggi_Stringa_Lunghezze(Lunghezze_Campi_Beni, Lunghezze_Area_1);
    // Two digits per column: in "050510" column 2 starts at position 4 and gets "10". A shorter
    // text stops the loop and leaves "00" in the boxes that remain.
    for (int k = 0; k < Numero_Campi_Beni && 2 * k + 1 < Lunghezze_Campi_Beni.size(); ++k)
      Lc_A(k).setText(Lunghezze_Campi_Beni.mid(2 * k, 2));

    // Raised while the program fills the controls, so that handlers such as cambiaDispositivo and
    // cliccaCampo return at once and do not take these settings for the person's choices.
    Caricamento_In_Corso = 1;
    St_Riepilogo.setValue(1);
    Copie.setText(QStringLiteral("1"));
    dstampa(0).setValue(true);
    Tp_sce.setListIndex(0);
    Tipo_Lav(0).setValue(true);
    // Reads the job and the printer option, so both are set before it is called.
    Abilita_Campi();
    Da_Riv.setEnabled(false);
    Scarica_Beni.setEnabled(false);
    Ripristina.setEnabled(false);
    Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
    // 124 is the character code of "|", the separator put in Br two lines below; the two have to
    // agree.
    Sep_Campo.setText(QStringLiteral("124"));
    Sep_Campo.setEnabled(false);
    Br = QStringLiteral("|");
    Anno_Sel.setText(QStringLiteral("9999"));

    passo = 1;
    // Started on its own, the window opens the database itself; started from the menu, it uses the
    // connection already there. onUnload closes it by the same test.
    if (g.Da_Menu == 0) shell::Apri_Data_Base_Voved(ambiente_);
    // The schools come first, because the inventories, categories and locations are read for the
    // school selected in the list.
    Leggi_Scuole_Istituto();
    Leggi_Tabelle(0);
    Caricamento_In_Corso = 0;

    passo = 2;
    Riempi_Stampa_Sel();
    if (output::Stampe_Salvate_Esaurite(Stampe_Salvate))
      host().messageBox(output::Testo_Stampe_Esaurite(Sezione_Selezioni_Inventario()), platform::mb::OkOnly);
    if (Stampa_Sel.listCount() > 0) {
      Caricamento_In_Corso = 1;
      Stampa_Sel.setListIndex(0);
      Caricamento_In_Corso = 0;
      // The click handler is silenced by the flag while the row is selected, so the definition is
      // passed to the form explicitly.
      Passa_A_Form_La_Selezione(0);
    }
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
    Tp_Tra.setText(QStringLiteral("0"));
  } catch (const shell::Fine_Programma&) {
    throw;
  } catch (const std::exception& e) {
    // A load that broke halfway could leave the flag up, and the handlers that test it would then
    // do nothing.
    Caricamento_In_Corso = 0;
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

void QVMASTIN::onUnload() {
  if (Gen.isOpen()) Gen.close();
  // A connection received from the menu is left open for the menu. An error on closing is shown
  // and goes no further.
  if (shell::globali(ambiente_).Da_Menu == 0) {
    try {
      ambiente_.connessione().close();
    } catch (const platform::Errore& e) {
      host().messageBox(shell::Testo_Errore_Chiusura_Form(e.numero()));
    }
  }
}

// ---- Lists ------------------------------------------------------------------------------------

void QVMASTIN::Leggi_Scuole_Istituto() {
  // Both lists get the same rows in the same order, so an index taken from one can be used on the
  // other, as Leggi_Tabelle does. The empty row at the end stands for no school.
  const Lista_Scuole scuole = ::inventory::Leggi_Scuole_Istituto(ambiente_);
  for (const QString& voce : scuole.voci) {
    Scuola_Sel(0).addItem(voce);
    Scuola_Sel(1).addItem(voce);
  }
  Scuola_Sel(0).addItem(QString());
  Scuola_Sel(1).addItem(QString());
  // The index is held to the last row, the empty one, if the proposed choice lies beyond the list.
  Scuola_Sel(0).setListIndex(std::min(scuole.scelta, Scuola_Sel(0).listCount() - 1));
}

void QVMASTIN::Leggi_Tabelle(int indice) {
  Leggi_Lista_Inventari(indice);
  // List 1 belongs to the destination, which has only inventories to refresh; categories and
  // locations follow the origin's school.
  if (indice == 1) return;
  Leggi_Lista_Categorie();
  Leggi_Lista_Ubicazioni();
  // A destination school not chosen yet takes the origin's row, and its inventories must then be
  // read too.
  if (Scuola_Sel(1).listIndex() < 0 && Scuola_Sel(0).listIndex() >= 0) {
    Scuola_Sel(1).setListIndex(Scuola_Sel(0).listIndex());
    Leggi_Lista_Inventari(1);
  }
}

void QVMASTIN::Leggi_Lista_Categorie() {
  Cat_Sel.clear();
  Cat_Sel.addItem(QString());
  // A school's row begins with its code, four characters long; the rest of the text is for
  // reading.
  for (const QString& voce : ::inventory::Leggi_Lista_Categorie(ambiente_, Scuola_Sel(0).text().left(4)))
    Cat_Sel.addItem(voce);
  Cat_Sel.setListIndex(0);
}

void QVMASTIN::Leggi_Lista_Ubicazioni() {
  Ubicazione_Sel.clear();
  Ubicazione_Sel.addItem(QString());
  // This list runs parallel to the rows of the box: place 0 is the blank row and has no id, and
  // place k holds the id of row k. The two must be rebuilt together, or a row would stand for
  // another location.
  idUbicazioni_ = {std::nullopt};
  for (const Voce_Ubicazione& voce :
       ::inventory::Leggi_Lista_Ubicazioni(ambiente_, Scuola_Sel(0).text().left(4), Filtro_Su_Ubicazione)) {
    Ubicazione_Sel.addItem(voce.testo);
    idUbicazioni_ << voce.id;
  }
  Ubicazione_Sel.setListIndex(0);
}

void QVMASTIN::Leggi_Lista_Inventari(int indice) {
  const shell::Globali& g = shell::globali(ambiente_);
  // "9999" stands for every year and cannot be looked up, so the year selected in the program is
  // used instead.
  const QString anno = Anno_Sel.text() == QLatin1String("9999") ? g.Anno_Selezionato : Anno_Sel.text();
  platform::ComboBox& lista = Inv_Sel(indice);
  const std::optional<Parametri_Inventario> parametri =
      ::inventory::Leggi_Lista_Inventari(ambiente_, Scuola_Sel(indice).text().left(4), anno);
  // When no parameters are found, the list and the renewal date stay as they were.
  if (!parametri) return;
  for (int k = 0; k < parametri->voci.size(); ++k) {
    if (k < lista.listCount())
      lista.setList(k, parametri->voci.at(k));
    else
      lista.addItem(parametri->voci.at(k));
  }
  // Kept for cliccaDaRiv, which proposes it as the date of the new inventory.
  if (!parametri->rivData.isNull()) Dt_Rinnovo = shell::Data_Da_Valore(parametri->rivData);
  if (indice == 0) {
    // The stored choice counts from 1 and the list from 0: "3" selects row 2. A value outside 1 to
    // 10 selects nothing.
    const int quale = int(shell::Valore_Iniziale(parametri->quale));
    lista.setListIndex(quale >= 1 && quale <= 10 ? quale - 1 : -1);
  }
}

void QVMASTIN::Abilita_Campi() {
  // The jobs fall into groups that share their fields: 0 is the print, 1 and 3 copy to a
  // destination, 4 and 5 exchange a file, and 2, the removal, belongs to none of them. Most of the
  // settings below follow from these flags, so a new job must first be placed in a group.
  const int lavoro = int(Lavoro());
  const bool stampa = lavoro == 0;
  const bool copia = lavoro == 1 || lavoro == 3;
  const bool file = lavoro == 4 || lavoro == 5;
  Frame2_0.setEnabled(stampa);
  // The exchange jobs ask before each item through Pilota: of the print selections, it alone is theirs.
  Frame3.setEnabled(stampa || file);
  // The number of copies concerns the printer only, so it also depends on the device chosen.
  Copie.setEnabled(stampa && dstampa(0).value());
  Riga_Sep.setEnabled(stampa);
  St_Riepilogo.setEnabled(stampa);
  Frame4.setEnabled(copia);
  for (const int i : {1}) {
    Scuola_Sel(i).setEnabled(copia);
    Inv_Sel(i).setEnabled(copia);
    // Without a destination its two boxes are emptied, so Tasto_CmdOk stores empty codes for it
    // and no earlier choice lingers.
    if (!copia) {
      Scuola_Sel(i).setListIndex(-1);
      Inv_Sel(i).setListIndex(-1);
    }
  }
  Frame5.setEnabled(stampa);
  Frame6.setEnabled(stampa);
  Frame8.setEnabled(stampa || copia);
  Stampa_Sel.setEnabled(stampa);
  Intesta_Stampa.setEnabled(stampa);
  Anno_Sel.setEnabled(stampa);
  Da_N.setEnabled(stampa || copia);
  Ad_N.setEnabled(stampa || copia);
  Cat_Sel.setEnabled(stampa || copia);
  Ubicazione_Sel.setEnabled(stampa);
  // The generation works on the items in charge: row 1 is selected here and the list is locked by
  // the next line.
  if (lavoro == 3) Tp_sce.setListIndex(1);
  Tp_sce.setEnabled(stampa || lavoro == 1);
  // The ticks are removed whatever the job, because Tasto_CmdOk and Esegui_Manutenzione look at
  // them without asking whether the boxes are enabled.
  Da_Riv.setValue(0);
  Scarica_Beni.setValue(0);
  Da_Riv.setEnabled(lavoro == 3);
  Scarica_Beni.setEnabled(lavoro == 3);
  if (stampa) {
    Lb_dt.setCaption(QStringLiteral("Data Stampa"));
    Data_Stampa.setEnabled(true);
    Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
    Data_Stampa.setHint(QStringLiteral("Data di stampa . Verrà stampata in calce al documento."));
  } else if (lavoro == 3) {
    Lb_dt.setCaption(QStringLiteral("Data Carico"));
    Data_Stampa.setEnabled(true);
    // The empty date has a meaning: Esegui_Manutenzione reads it as keeping the original load date
    // of the items.
    Data_Stampa.setText(platform::DateBox::kNoDate);
    Data_Stampa.setHint(QStringLiteral(
        "Data di Carico del bene sul nuovo inventario. Se 00/00/000 uguale a data di carico del bene"));
  } else {
    if (lavoro == 1) Data_Stampa.setText(platform::DateBox::kNoDate);
    Data_Stampa.setEnabled(false);
  }
  Stampa_Sel.setVisible(!file);
  File_Origine.setVisible(file);
  Tp_Tra.setVisible(file);
  // "2" is also the value with which Proponi_File_Origine proposes a name for an import.
  if (file) Tp_Tra.setText(QStringLiteral("2"));
  if (stampa) Pilota.setCaption(QStringLiteral("Stampa Beni a scelta"));
  if (lavoro == 4) Pilota.setCaption(QStringLiteral("Importa Beni a scelta"));
  if (lavoro == 5) Pilota.setCaption(QStringLiteral("Esporta Beni a scelta"));
}

void QVMASTIN::Proponi_File_Origine() {
  const Lavoro_Inventario lavoro = Lavoro();
  if (!(lavoro == Lavoro_Inventario::Esporta ||
        (lavoro == Lavoro_Inventario::Importa && Tp_Tra.text() == QLatin1String("2"))))
    return;
  // A name the user typed is kept: only an empty box or the previous proposal is replaced.
  if (!File_Origine.text().isEmpty() && File_Origine.text() != File_Proposto) return;
  // The name comes from the inventory's two-character code: 03 gives Inv_03.TXT. It is remembered
  // so that the next change of inventory can tell a proposal from a name typed by hand.
  File_Proposto =
      QStringLiteral("C:\\VOVED\\Documenti\\Inv_") + Inv_Sel(0).text().left(2) + QStringLiteral(".TXT");
  File_Origine.setText(File_Proposto);
}

void QVMASTIN::lasciaSegno() {
  // Restored before the checks, as an earlier visit with an empty sign may have taken the cost out
  // of the tab order.
  Costo.setTabStop(true);
  const QString segno = Segno.text().trimmed();
  Segno.setText(segno);
  // The two-character signs are accepted only with the equals sign first, so ">=" is refused and
  // "=>" passes. The empty text is allowed too, as it switches the selection off.
  static const QStringList ammessi = {QStringLiteral("="),
                                      QStringLiteral("<"),
                                      QStringLiteral(">"),
                                      QStringLiteral("<>"),
                                      QStringLiteral("=>"),
                                      QStringLiteral("=<"),
                                      QString()};
  if (!ammessi.contains(segno)) {
    Segno.setFocus();
    return;
  }
  if (segno.isEmpty()) {
    // Without a sign the cost means nothing: the Tab key passes it by.
    Costo.setTabStop(false);
    Costo.setText(QString());
  }
}

void QVMASTIN::cliccaDaRiv() {
  if (Da_Riv.isTicked()) {
    Lb_dt.setCaption(QStringLiteral("Nuovo Inventario al"));
    // The revaluation fixes the date, so it is filled in and locked. Removing the tick frees the
    // box but leaves this date in it.
    Data_Stampa.setText(Dt_Rinnovo);
    Data_Stampa.setEnabled(false);
  } else {
    Lb_dt.setCaption(QStringLiteral("        Data Carico"));
    Data_Stampa.setEnabled(true);
  }
}

void QVMASTIN::cambiaDispositivo(int indice) {
  if (Caricamento_In_Corso == 1) return;
  // The separator depends on the device, and the box and Br are updated together.
  Br = output::Separatore_Per_Dispositivo(Sep_Campo, indice);
  scegli.setEnabled(indice == 0);
  Copie.setEnabled(indice == 0);
  // The preview and the file make one copy, so a number typed for the printer is not kept.
  if (indice != 0) Copie.setText(QStringLiteral("1"));
}

void QVMASTIN::tastoFine() {
  try {
    if (!Intesta_Stampa.text().trimmed().isEmpty()) {
      int annullato = 0;
      Proponi_Salvataggio_Stampa(annullato);
      // Giving up at the question keeps the window open. An error while saving is shown instead,
      // and the window closes all the same.
      if (annullato == 1) return;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Fine"), e);
  }
  host().closeForm(*this);
}

// ---- Definitions and widths -------------------------------------------------------------------

void QVMASTIN::leggi_Parametri_Area() {
  Archivio = shell::File_Ini_Condiviso(ambiente_);
  const QString sezione = Sezione_Selezioni_Inventario();
  output::Leggi_Stampe_Salvate(Archivio, sezione, Stampe_Salvate);
  // On the first use the file holds no definitions: the two defaults are written and the section
  // is read again, so that memory holds what the file holds.
  if (Stampe_Salvate[0].isEmpty()) {
    const auto& predefinite = Stampe_Predefinite_Inventario();
    for (int k = 0; k < int(predefinite.size()); ++k)
      output::Scrive_Stampa_Salvata(ambiente_, Archivio, sezione, k, predefinite[std::size_t(k)]);
    output::Leggi_Stampe_Salvate(Archivio, sezione, Stampe_Salvate);
  }
  const QString lunghezze = Sezione_Lunghezze_Inventario();
  Lunghezze_Campi_Beni = shell::Leggi_Ini(Chiave_Lunghezze_Beni, QString(), lunghezze, Archivio);
  Filtro_Anno_Su_Data = shell::Leggi_Ini(Chiave_Filtro_Anno_Su_Data, QString(), lunghezze, Archivio);
  // The default is written to the file as well, where it can then be changed.
  // Filtro_Anno_Su_Data_Attivo ignores capitals, so "Si" and "SI" are the same.
  if (Filtro_Anno_Su_Data.isEmpty()) {
    Filtro_Anno_Su_Data = QStringLiteral("Si");
    shell::Scrive_Ini(ambiente_, lunghezze, Chiave_Filtro_Anno_Su_Data, Filtro_Anno_Su_Data, Archivio);
  }
  Filtro_Su_Ubicazione =
      shell::Leggi_Ini(Chiave_Filtro_Ubicazione_Inventario, QString(), lunghezze, Archivio);
}

void QVMASTIN::Riempi_Stampa_Sel() {
  output::Riempi_Lista_Stampe_Salvate(Stampa_Sel, Stampe_Salvate);
}

void QVMASTIN::Passa_A_Form_La_Selezione(int indice) {
  if (indice < 0 || indice >= output::Massimo_Stampe_Salvate) return;
  // With the flag up, the ticks set below do not pass through cliccaCampo, which would alter the
  // list of chosen columns one click at a time. The stored order of the columns is taken over
  // whole instead.
  Caricamento_In_Corso = 1;
  for (const int i : Stampa1.indexes()) Stampa1(i).setValue(0);
  const QString& testo = Stampe_Salvate[std::size_t(indice)];
  // What precedes the first bar does not count. A definition with nothing after it leaves the
  // columns unticked and the description as it was.
  const QString resto = testo.mid(testo.indexOf(QLatin1Char('|')) + 1);
  if (!resto.trimmed().isEmpty()) {
    const output::Definizione_Stampa d = output::Definizione_Stampa::da_Testo(testo);
    Intesta_Stampa.setText(d.Descrizione);
    for (int k = 0; k < 5; ++k) {
      const QString lista = d.Campi.value(k).trimmed();
      // Only the first list holds item columns and is cleaned, since its codes index the boxes
      // below; the other four are kept as read.
      Campi_Selezionati[std::size_t(k)] = k == 0 ? codiciValidi(lista) : lista;
    }
    Riga_Sep.setValue(d.Campi.value(5).left(1) == QLatin1String("1") ? 1 : 0);
    const QString& campi = Campi_Selezionati[0];
    for (qsizetype p = 0; p + 1 < campi.size(); p += 2) Stampa1(campi.mid(p, 2).toInt()).setValue(1);
    // cliccaCampo and Definizione_Corrente work on Campi_In_Stampa, so the loaded list must be
    // copied there for later clicks and saves to start from it.
    Campi_In_Stampa[0] = Campi_Selezionati[0];
  }
  Caricamento_In_Corso = 0;
}

QString QVMASTIN::Definizione_Corrente() const {
  output::Definizione_Stampa d;
  d.Descrizione = Intesta_Stampa.text();
  for (int k = 0; k < 5; ++k) {
    const QString& lista = Campi_In_Stampa[std::size_t(k)];
    d.Campi << (lista.trimmed().isEmpty() ? QString() : lista);
  }
  // The five lists, the rule flag and the closing "0" are the order in which
  // Passa_A_Form_La_Selezione reads them back: the flag must stay at place 5.
  d.Campi << QString::number(Riga_Sep.value());
  d.Campi << QStringLiteral("0");
  return d.testo();
}

void QVMASTIN::Proponi_Salvataggio_Stampa(int& Annullato) {
  // Set before anything can fail. The callers stop when it comes back as 1, and the focus has then
  // gone to the description.
  Annullato = 0;
  try {
    Archivio = shell::File_Ini_Condiviso(ambiente_);
    bool campi = false;
    // One list with something in it is enough for the definition to count as having columns.
    for (int k = 0; k < 5; ++k) campi = campi || !Campi_In_Stampa[std::size_t(k)].trimmed().isEmpty();
    output::Verifica_Stampa_esistente(ambiente_, Annullato, campi ? 1 : 0, Definizione_Corrente(), Archivio,
                                      Sezione_Selezioni_Inventario());
    if (Annullato == 1) Intesta_Stampa.setFocus();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Proponi_Salvataggio_Stampa"), e);
  }
}

void QVMASTIN::tastoSalvaStampa() {
  if (Intesta_Stampa.text().trimmed().isEmpty()) return;
  try {
    int annullato = 0;
    Proponi_Salvataggio_Stampa(annullato);
    if (annullato == 1) return;
    // Read back from the file, so that the rows of the list and Stampe_Salvate, which are matched
    // by index, show what was actually stored.
    leggi_Parametri_Area();
    Riempi_Stampa_Sel();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Salva_Stampa"), e);
  }
}

void QVMASTIN::cliccaCampo(int codice) {
  // During the load the ticks mirror a list that is already complete, and passing them through
  // here would change it.
  if (Caricamento_In_Corso == 1) return;
  shell::Sposta_Codice_Campo(Campi_In_Stampa[0], codice, Stampa1(codice).isTicked());
  setStatusText(shell::Testo_Selezioni_Correnti(codice, Campi_In_Stampa[0]));
}

void QVMASTIN::lasciaLarghezza(int codice) {
  platform::TextBox& casella = Lc_A(codice);
  casella.setText(output::Dialogo_Larghezze::Testo_Larghezza(casella.text()));
  // Only marks the widths as changed; Esegui_Stampa writes them on the next print. Typing the old
  // width again does not lower the flag, which costs one more write at most.
  if (casella.text() != Lunghezze_Campi_Beni.mid(2 * codice, 2)) OkVrCam = 1;
}

void QVMASTIN::predefinite() {
  output::Dialogo_Larghezze::Applica_Predefinite(Lunghezze_Predefinite_Beni, Lc_A, Lunghezze_Area_1);
  OkVrCam = 1;
}

void QVMASTIN::Salva_Len_Campi() {
  QString stringa;
  for (int n = 0; n < Numero_Campi_Beni; ++n) {
    Lunghezze_Area_1[std::size_t(n)] = int(std::lround(shell::Valore_Iniziale(Lc_A(n).text())));
    // The texts are joined with no separator and read back two characters at a time, so every box
    // must hold exactly two: "5" in place of "05" would shift the columns that follow.
    stringa += Lc_A(n).text();
  }
  Lunghezze_Campi_Beni = stringa;
  shell::Scrive_Ini(ambiente_, Sezione_Lunghezze_Inventario(), Chiave_Lunghezze_Beni, stringa,
                    shell::File_Ini_Condiviso(ambiente_));
}

// ---- The run driver ---------------------------------------------------------------------------

bool QVMASTIN::Informa(const QString& testo, platform::Control& campo) {
  host().messageBox(testo, platform::mb::Information, caption());
  // A disabled field cannot take the focus, so the message may be shown without moving it.
  if (campo.canHoldFocus()) campo.setFocus();
  return false;
}

void QVMASTIN::Tasto_CmdOk() {
  output::dispositivo(ambiente_).Tipo_Carattere_Richiesto.clear();
  setStatusText(QString());
  const Lavoro_Inventario lavoro = Lavoro();
  try {
    if (lavoro == Lavoro_Inventario::Stampa || lavoro == Lavoro_Inventario::Duplica ||
        lavoro == Lavoro_Inventario::Genera) {
      const long da = Numero_Casella(Da_N.text());
      const long a = Numero_Casella(Ad_N.text());
      // Equal limits are accepted and select a single number; 10 to 5 is refused.
      if (da > a) {
        Informa(QStringLiteral("Il numero finale deve essere maggiore del numero iniziale"), Da_N);
        return;
      }
      // A range of numbers takes the place of the year: the year goes back to every year, or items
      // of the range loaded in other years would be dropped.
      if (da + a > 0) Anno_Sel.setText(QStringLiteral("9999"));
      if (!Segno.text().trimmed().isEmpty()) {
        if (Costo.text().isEmpty()) {
          Informa(QStringLiteral("Occorre indicare il costo di riferimento per la selezione"), Costo);
          return;
        }
        // Checked before the run starts, so that the selection by value does not begin with a text
        // that is not an amount.
        if (!Costo_Di_Riferimento(Costo.text())) {
          Informa(QStringLiteral("Il costo di riferimento non è un importo valido"), Costo);
          return;
        }
      }
      if (Da_Riv.isTicked()) {
        // A hook that was not supplied counts as a missing table, which stops the job with a
        // message.
        const Stato_Rivalutazioni stato = estensioni_.Verifica_Tb_mag_riv_brondal
                                              ? estensioni_.Verifica_Tb_mag_riv_brondal(*this)
                                              : Stato_Rivalutazioni::Mancante;
        if (stato == Stato_Rivalutazioni::Errore) return;
        if (stato == Stato_Rivalutazioni::Mancante) {
          Informa(QStringLiteral("Impossibile proseguire. Non Esiste la Tabella delle Rivalutazioni"),
                  Da_Riv);
          return;
        }
        if (stato == Stato_Rivalutazioni::Vuota) {
          Informa(QStringLiteral("Impossibile proseguire. La Tabella delle Rivalutazioni è vuota"), Da_Riv);
          return;
        }
      }
    }
    for (int i = 0; i < 2; ++i) {
      // The rows begin with their codes, four characters for a school and two for an inventory.
      // Place 0 is the origin and place 1 the destination; an empty row gives an empty code, which
      // Esegui_Manutenzione checks for.
      Cod_Scuola[std::size_t(i)] = Scuola_Sel(i).text().left(4);
      Cod_Inventario[std::size_t(i)] = Inv_Sel(i).text().left(2);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
    return;
  }
  if (lavoro == Lavoro_Inventario::Stampa)
    Esegui_Stampa();
  else
    Esegui_Manutenzione(lavoro);
}

void QVMASTIN::Esegui_Stampa() {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  const QString nomeSub = QStringLiteral("Tasto_CmdOk");
  // Runs one step and shows its error without ending the print. A later step therefore cannot
  // assume that the one before succeeded, and the results are tested from values that mean
  // failure, such as `esito` at -1 and `npag` at 0.
  const auto passo = [this, &nomeSub](const std::function<void()>& azione) {
    try {
      azione();
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    }
  };
  // The copies of the printer, checked before the restore is confirmed: a whole number from 1 to
  // 99; a restoring run makes one (a second would find the restored items gone). The preview and
  // the file make one.
  const QString copie = Copie.text().trimmed();
  bool intero = !copie.isEmpty();
  for (const QChar c : copie) intero = intero && c.isDigit();
  // A text with anything but digits becomes 0 and is refused below, as "-1" would be. For the
  // preview and the file the box is not looked at.
  const int numeroCopie = !dstampa(0).value() ? 1 : intero ? copie.toInt() : 0;
  if (numeroCopie < 1 || numeroCopie > 99) {
    Informa(QStringLiteral("Il Numero Copie deve essere un numero intero da 1 a 99"), Copie);
    return;
  }
  const bool ripristino = Tp_sce.listIndex() == 3 && Ripristina.isTicked();
  if (ripristino &&
      host().messageBox(QStringLiteral("Con la funzione scelta i beni selezionati verranno ripristinati.") +
                            shell::ACapo + QStringLiteral("Prosegui ?"),
                        platform::mb::YesNo,
                        QStringLiteral("Stampa con ripristino Beni su inventario")) != platform::mb::Yes) {
    Scuola_Sel(0).setFocus();
    return;
  }
  Copie_Richieste = numeroCopie;
  passo([this] {
    if (OkVrCam == 1) {
      Salva_Len_Campi();
      // Lowered after the save and within the same step: if the write fails, the flag stays up and
      // the next print tries again.
      OkVrCam = 0;
    }
  });
  const int copieDaFare = ripristino || !dstampa(0).value() ? 1 : numeroCopie;
  for (N_Copie = 1; N_Copie <= copieDaFare; ++N_Copie) {
    output::Stampa_Finestra finestra{QString(), caption()};
    passo([&] {
      // The shared device state must be complete before Init_Dispositivo opens the device.
      d.Separatore = Br;
      d.Tipo_Dispositivo = dstampa(0).value()   ? output::Dispositivo_Stampante
                           : dstampa(1).value() ? output::Dispositivo_Video
                                                : output::Dispositivo_File;
      finestra.Nome_File_Proposto = output::Nome_File_Stampa_Data(
          QStringLiteral("Stampa_Inventario"),
          QDate::fromString(Data_Stampa.text(), QStringLiteral("dd/MM/yyyy")), Br);
    });
    passo([this] { PreparaIntestazione(); });
    // This heading line is as wide as the chosen columns together. Empty or a lone bar, it means
    // that no column was chosen; otherwise its length is the page width given to Init_Dispositivo.
    const QString& regola = Righe_Intestazione[5];
    if (regola.isEmpty() || regola == QLatin1String("|")) {
      host().beep();
      Informa(QStringLiteral("Non è stato selezionato nessun dato da stampare. Impossibile proseguire"),
              Anno_Sel);
      return;
    }
    int risposta = 0;
    int esito = -1;
    passo([&] { esito = output::Init_Dispositivo(ambiente_, int(regola.size()), risposta, finestra); });
    if (esito == -1 || risposta == 2) return;
    output::Colonne_Dispositivo(ambiente_, Tipi_Colonne);
    const platform::WorkScope attesa(host(), caption());
    // Still 0 after the records have been read, it shows that no page was begun and so that no
    // item was selected.
    npag = 0;
    passo([this] { EsaminaRecord(); });
    if (npag == 0) {
      host().beep();
      host().messageBox(QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."),
                        platform::mb::Information, caption());
      // The device was opened before the records were read, so it is closed even with nothing
      // printed.
      passo([this] { Chiudi_dispositivo(); });
      PrRiga = 0;
      passo([this] { output::Ripristina_Carattere(ambiente_); });
      return;
    }
    // The closing message follows the last copy made.
    const bool ultima = N_Copie == copieDaFare;
    const int copiaVera = N_Copie;
    // A restoring run asked for 3 copies makes one: the counter reads 3 while the device closes
    // and then returns to 1.
    if (ultima) N_Copie = numeroCopie;
    passo([this] { Chiudi_dispositivo(); });
    N_Copie = copiaVera;
    PrRiga = 0;
    passo([this] { output::Ripristina_Carattere(ambiente_); });
    setStatusText(QString());
    // A copy the printer did not take, already said, ends the run: no other copy is tried.
    if (output::dispositivo(ambiente_).Stampa_Fallita) return;
  }
}

QString Testo_Operazione_Interrotta(int trattati) {
  // The removal passes 0 here, since stopping it leaves nothing stored.
  if (trattati <= 0) return QStringLiteral("Operazione Interrotta. Nessuna scrittura è stata eseguita.");
  return QStringLiteral("Operazione Interrotta. Sono stati trattati n.") + shell::Str(trattati) +
         QStringLiteral(" Numeri di inventario.") + shell::ACapo +
         QStringLiteral(
             "L'inventario di destinazione contiene solo i beni trattati: gli altri non sono stati "
             "trattati.");
}

QString QVMASTIN::Elenco_Beni_Non_Trattati() const {
  // The message names at most 30 numbers: with 42 items left out it shows the first 30 and then
  // "...".
  QStringList elenco = Beni_Non_Trattati.mid(0, 30);
  if (Beni_Non_Trattati.size() > elenco.size()) elenco << QStringLiteral("...");
  return elenco.join(QStringLiteral(", "));
}

void QVMASTIN::Esegui_Manutenzione(Lavoro_Inventario lavoro) {
  // The options of the maintenance jobs are enabled only when their hooks are filled; a job
  // reached otherwise does nothing.
  if (!Lavoro_Disponibile(estensioni_, lavoro)) return;
  // Indexed by the value of the job, like the titles below. Place 0 belongs to the print, which
  // does not come through here, and holds the others in position.
  static const char* const testi[] = {
      "",
      "La Funzione Scelta Duplica L'inventario su una nuova struttura.",
      "La Funzione Scelta Rimuove completamente l'inventario Selezionato.",
      "La Funzione Scelta Genera un nuovo inventario, attribuendo a questo una nuova numerazione.",
      "La Funzione Scelta Importa un inventario esterno da file ASCII.",
      "La Funzione Scelta Esporta un inventario su file ASCII."};
  static const char* const titoli[] = {"",
                                       "Duplicazione Inventario",
                                       "Rimozione Inventario",
                                       "Generazione Inventario",
                                       "Importazione Inventario",
                                       "Esportazione Inventario"};
  const int k = int(lavoro);
  const QString titolo = QString::fromUtf8(titoli[k]);
  // The empty date set by Abilita_Campi is the request to keep each item's own load date.
  const bool dataOriginale = Data_Stampa.text() == platform::DateBox::kNoDate;
  QString testo = QString::fromUtf8(testi[k]) + shell::ACapo;
  if (lavoro == Lavoro_Inventario::Genera) {
    if (dataOriginale)
      testo += QStringLiteral("I BENI VERRANNO GENERATI CON LA DATA DI CARICO ORIGINALE.") + shell::ACapo;
    // With the revaluation, date and values both come from it, so its text takes precedence over
    // the one for a typed date.
    if (Da_Riv.isTicked()) {
      testo += QStringLiteral("LA DATA DI PRESA IN CARICO DI TUTTI I BENI RIVALUTATI VERRA' IMPOSTATA AL ") +
               Data_Stampa.text() + shell::ACapo;
      testo +=
          QStringLiteral("IL VALORE DEI BENI VIENE RIPRESO DALLA RIVALUTAZIONE EFFETTUATA.") + shell::ACapo;
    } else if (!dataOriginale) {
      testo += QStringLiteral("LA DATA DI PRESA IN CARICO DI TUTTI I BENI VERRA' IMPOSTATA AL ") +
               Data_Stampa.text() + shell::ACapo;
    }
    if (Scarica_Beni.isTicked())
      testo +=
          QStringLiteral("I BENI DELL'INVENTARIO ORIGINE VERRANNO SCARICATI DALL'INVENTARIO.") + shell::ACapo;
  }
  testo += shell::ACapo + QStringLiteral("Prosegui ?");
  if (host().messageBox(testo, platform::mb::YesNo, titolo) != platform::mb::Yes) {
    Scuola_Sel(0).setFocus();
    return;
  }
  // From here the preview is the chosen device, whatever was selected before.
  dstampa(1).setValue(true);
  // Keeping the original dates is confirmed a second time, as an empty date may simply have been
  // overlooked.
  if (lavoro == Lavoro_Inventario::Genera && dataOriginale &&
      host().messageBox(
          QStringLiteral("Confermi la generazione del Nuovo Inventario mantenendo sui beni la data di "
                         "Carico Originale ?"),
          platform::mb::YesNo, titolo) != platform::mb::Yes) {
    Scuola_Sel(0).setFocus();
    return;
  }
  const bool copia = lavoro == Lavoro_Inventario::Duplica || lavoro == Lavoro_Inventario::Genera;
  // The codes are those stored by Tasto_CmdOk just before this call. A copy needs all four of
  // them, while the removal needs only the inventory of place 0.
  if (copia && (Cod_Scuola[0].isEmpty() || Cod_Scuola[1].isEmpty() || Cod_Inventario[0].isEmpty() ||
                Cod_Inventario[1].isEmpty())) {
    Informa(
        QStringLiteral("E' necessario indicare la Scuola e l'Inventario di  di Origine e di Destinazione"),
        Scuola_Sel(1));
    return;
  }
  if (lavoro == Lavoro_Inventario::Rimuovi && Cod_Inventario[0].isEmpty()) {
    Informa(QStringLiteral("E' necessario indicare l'Inventario di Destinazione"), Inv_Sel(0));
    return;
  }
  const bool file = lavoro == Lavoro_Inventario::Importa || lavoro == Lavoro_Inventario::Esporta;
  if (file && File_Origine.text().isEmpty()) {
    Informa(QStringLiteral("E' necessario indicare il file testo da esaminare"), File_Origine);
    return;
  }
  if (lavoro == Lavoro_Inventario::Importa && Inv_Sel(0).text().isEmpty()) {
    Informa(QStringLiteral("E' necessario indicare l'inventario di Destinazione dei beni da importare"),
            Inv_Sel(0));
    return;
  }
  if (lavoro == Lavoro_Inventario::Esporta && Inv_Sel(0).text().isEmpty()) {
    Informa(QStringLiteral("E' necessario indicare l'inventario di Origine dei beni da esportare"),
            Inv_Sel(0));
    return;
  }

  // One counter per inventory: inventory 03 has "tb_mag_inv_03".
  const auto contatore = [](const QString& inventario) { return QStringLiteral("tb_mag_inv_") + inventario; };
  // Raises a counter to `numero`, read and written in one transaction: another workstation may
  // have raised it meanwhile.
  const auto alzaContatore = [&](const QString& scuola, const QString& id, long numero) {
    platform::db::TransactionScope insieme(ambiente_.connessione());
    long stored = 0;
    estensioni_.R_W_Contatore(*this, 0, scuola, id, stored);
    // The counter is never lowered: with 120 stored and 100 asked for, 120 is written again.
    long scritto = std::max(stored, numero);
    estensioni_.R_W_Contatore(*this, 1, scuola, id, scritto);
    insieme.commit();
  };
  // The hooks report through these members, so the results of an earlier job must be cleared
  // before one is called.
  Beni_Non_Trattati.clear();
  PrRiga = 0;
  bool interrotto = false;
  // The person stopped the job, or gave up at the box of another workstation's lock: the job has
  // stored `PrRiga` items and ends with a count of them.
  bool fermato = false;
  {
    // The block around this ends the waiting state before the closing messages are shown.
    const platform::WorkScope attesa(host(), caption());
    try {
      long ultimo = 0;
      switch (lavoro) {
        case Lavoro_Inventario::Duplica:
        case Lavoro_Inventario::Genera:
          // The run keeps the destination's counter inside each chunk it stores.
          estensioni_.Duplica_Genera_Inventario(*this, ultimo);
          break;
        case Lavoro_Inventario::Rimuovi: {
          // The removal and the reset of the counter stand or fall together.
          platform::db::TransactionScope insieme(ambiente_.connessione());
          estensioni_.Rimuovi_Inventario(*this);
          // For the removal PrRiga is a sign of success and not a count. With another value the
          // scope ends without the commit.
          if (PrRiga == 1) {
            try {
              long zero = 0;
              estensioni_.R_W_Contatore(*this, 1, Cod_Scuola[0], contatore(Cod_Inventario[0]), zero);
              insieme.commit();
            } catch (const std::exception& e) {
              // The commit was not reached, so the closing message must not speak of a removal.
              PrRiga = 0;
              shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
            }
          }
          break;
        }
        case Lavoro_Inventario::Importa: {
          int fine = 0;
          estensioni_.Verifica_Esistenza_file(*this, File_Origine.text(), fine);
          if (fine == 1) {
            File_Origine.setFocus();
            // Leaves the whole method: nothing has been done, and no closing message follows.
            return;
          }
          estensioni_.R_W_Contatore(*this, 0, Cod_Scuola[0], contatore(Cod_Inventario[0]), ultimo);
          // The import moves `ultimo` on. The higher of the values before and after is handed
          // over, and alzaContatore compares it once more with what is stored by then.
          const long prima = ultimo;
          estensioni_.Importa_Inventario(*this, File_Origine.text(), ultimo);
          alzaContatore(Cod_Scuola[0], contatore(Cod_Inventario[0]), std::max(prima, ultimo));
          break;
        }
        case Lavoro_Inventario::Esporta: {
          int fine = 0;
          estensioni_.Verifica_Esistenza_file(*this, File_Origine.text(), fine);
          if (fine == 1) {
            File_Origine.setFocus();
            return;
          }
          estensioni_.Esporta_Inventario(*this, File_Origine.text());
          break;
        }
        case Lavoro_Inventario::Stampa: break;
      }
    } catch (const platform::db::DatabaseInUse&) {
      fermato = true;
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
      interrotto = true;
    }
    // A copy that was stopped may return normally, so the request is asked for here. A stop takes
    // precedence over an error in the messages below.
    if (copia && platform::long_work::stopRequested(host())) fermato = true;
  }
  setStatusText(QString());
  QString fine;
  if (fermato) {
    fine = Testo_Operazione_Interrotta(lavoro == Lavoro_Inventario::Rimuovi ? 0 : PrRiga);
    if (!Beni_Non_Trattati.isEmpty())
      fine += shell::ACapo + QStringLiteral("Non sono stati trattati per errore n.") +
              shell::Str(int(Beni_Non_Trattati.size())) + QStringLiteral(" beni: N.ro ") +
              Elenco_Beni_Non_Trattati();
    host().messageBox(fine, platform::mb::Exclamation, caption());
  } else if (interrotto || !Beni_Non_Trattati.isEmpty()) {
    // A run that failed, or left items out, is never told as a plain success.
    fine = interrotto ? QStringLiteral("Operazione Interrotta per errore.")
                      : QStringLiteral("Operazione Terminata con errori.");
    // The count is told only where PrRiga counts items, which it does not for the removal.
    if (PrRiga > 0 && lavoro != Lavoro_Inventario::Rimuovi)
      fine += QStringLiteral(" Sono stati trattati n.") + shell::Str(PrRiga) +
              QStringLiteral(" Numeri di inventario.");
    else if (PrRiga == 0)
      fine += QStringLiteral(" Nessuna scrittura è stata eseguita.");
    if (!Beni_Non_Trattati.isEmpty())
      fine += shell::ACapo + QStringLiteral("Non sono stati trattati per errore n.") +
              shell::Str(int(Beni_Non_Trattati.size())) + QStringLiteral(" beni: N.ro ") +
              Elenco_Beni_Non_Trattati();
    host().messageBox(fine, platform::mb::Exclamation, caption());
  } else if (PrRiga == 0)
    fine = QStringLiteral("Operazione Terminata. Le selezioni impostate non hanno generato scritture");
  else if (lavoro == Lavoro_Inventario::Rimuovi)
    fine = QStringLiteral("Operazione Terminata con Successo.");
  else
    fine = QStringLiteral("Operazione Terminata con Successo.") + QStringLiteral("Sono stati trattati n.") +
           shell::Str(PrRiga) + QStringLiteral(" Numeri di inventario");
  // The two branches above have already shown their message; this box serves the plain endings,
  // with or without items written.
  if (!fermato && !interrotto && Beni_Non_Trattati.isEmpty())
    host().messageBox(fine, platform::mb::Information, caption());
  if (!Avviso_Fine_Lavoro.isEmpty()) {
    // The notice is taken out of the member before it is shown, so the next job does not repeat
    // it.
    const QString avviso = std::exchange(Avviso_Fine_Lavoro, QString());
    host().messageBox(avviso, platform::mb::Information, caption());
  }
}

}  // namespace prints::inventory
