// The warehouse report window: its load and close, the entry boxes, the device options, the saved
// definitions and the column widths.

#include "prints/warehouse/qvmastma.h"

#include "output/dialogo_larghezze.h"
#include "output/dispositivo.h"
#include "output/lunghezze.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "shell/codici_campo.h"
#include "shell/connessione_voved.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <cmath>

namespace prints::warehouse {

namespace {

// The position in this table is the column code. The headings, the width boxes, the tick boxes and
// the stored definitions use the same codes, so moving an entry would change the meaning of prints
// already saved.
const char* const kDidascalie[Numero_Campi_Articoli] = {
    "Progressivo",       "Identificativo",     "Codice",
    "Descrizione",       "Dettaglio",          "Ubicazione",
    "Categoria",         "Macro Articolo",     "Settore Merceol.",
    "Unità di misura",   "Aliquota Iva",       "Ultimo Fornitore",
    "Ultimo Costo",      "Scorta Minima",      "Scorta Massima",
    "Giacenza Iniziale", "Totale Carichi",     "Totalele Scarichi",
    "Giacenza Attuale",  "Costo Netto",        "Costo Lordo",
    "Codice a Barre",    "Tab. Rivalutazione", "Marca"};

// Headings in the same code order as the captions above; the two tables must grow together.
const char* const kTitoli[Numero_Campi_Articoli] = {"Progr.",
                                                    "Identificativo",
                                                    "Codice",
                                                    "Descrizione Articolo",
                                                    "Dettaglio Articolo",
                                                    "Ubicazione",
                                                    "Cat.",
                                                    "Macro",
                                                    "Set.M.",
                                                    "UM",
                                                    "%Iva",
                                                    "Fornit.",
                                                    "Ult. Costo",
                                                    "Scorta Min",
                                                    "Scorta Max",
                                                    "Giacenza I",
                                                    "Tot.Carichi",
                                                    "Tot.Scaric.",
                                                    "Giac.Attua.",
                                                    "Costo Netto",
                                                    "Costo Lordo",
                                                    "Cod.Barre",
                                                    "T.Riv",
                                                    "Marca"};

// The two-digit codes of a stored list that name an article column; any other pair is dropped.
QString codiciValidi(const QString& lista) {
  // Reads the list in steps of two, so a bad pair does not shift those after it: "0099x105" is cut
  // into 00, 99, x1 and 05 and gives "0005". An odd last character is ignored.
  QString validi;
  for (qsizetype p = 0; p + 1 < lista.size(); p += 2) {
    const QString coppia = lista.mid(p, 2);
    if (!coppia.at(0).isDigit() || !coppia.at(1).isDigit()) continue;
    // The codes kept here later serve as indexes of the tick boxes, so one beyond the last column
    // must not get through.
    if (coppia.toInt() < Numero_Campi_Articoli) validi += coppia;
  }
  return validi;
}

}  // namespace

// Loading, writing the predefined prints and checking the current one all take the section name
// from here, so they work on the same entries.
QString Sezione_Selezioni_Magazzino() {
  return output::Sezione_Selezioni(QStringLiteral("MAGAZZINO"));
}
QString Sezione_Lunghezze_Magazzino() {
  return output::Sezione_Lunghezze(QStringLiteral("MAGAZZINO"));
}

// Each text holds, between bars, the description, five code lists, the separator-line flag and the
// inventory choice. Passa_A_Form_La_Selezione reads them back by position, so the empty lists must
// keep their bars. The array is built on the first call and shared afterwards.
const std::array<QString, 3>& Stampe_Predefinite_Magazzino() {
  static const std::array<QString, 3> stampe = {
      QStringLiteral("|STAMPA ANAGRAFICA ARTICOLI|0001020305060708091011121314|||||0|0|"),
      QStringLiteral("|STAMPA ESISTENZA ARTICOLI CON PROGRESSIVI CARICHI E "
                     "SCARICHI|00010203050608091016171819|||||0|0|"),
      QStringLiteral("|STAMPA ESISTENZA ARTICOLI|000102030506080910181920|||||0|0|")};
  return stampe;
}

// A code outside the table gives an empty text instead of reading past it. The conversion from
// UTF-8 is needed for the accented caption.
QString Didascalia_Campo_Articolo(int codice) {
  return codice >= 0 && codice < Numero_Campi_Articoli ? QString::fromUtf8(kDidascalie[codice]) : QString();
}

// Numbers are the progressive (0), the VAT rate (10) and the run of costs, stocks and totals from
// 12 to 20; code 11, the supplier, and any unknown code are text.
output::Tipo_Colonna Tipo_Campo_Articolo(int codice) {
  using output::Tipo_Colonna;
  if (codice == 0 || codice == 10 || (codice >= 12 && codice <= 20)) return Tipo_Colonna::Numero;
  return Tipo_Colonna::Testo;
}

QString Titolo_Campo_Articolo(int codice) {
  return codice >= 0 && codice < Numero_Campi_Articoli ? QString::fromUtf8(kTitoli[codice]) : QString();
}

QVMASTMA::QVMASTMA(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVMASTMA"),
           QStringLiteral("STAMPE PARAMETRICE DA AREA MAGAZZINO")),
      Periodo(ambiente, *this, Da_Data, A_Data,
              {.messaggioOrdine = QStringLiteral("La Data Finale deve essere superiore alla data Iniziale"),
               .rifiutaDataImpossibile = true,
               .nessunaDataVuota = true}),
      ambiente_(ambiente) {
  Anno_Sel.setMaxLength(4);
  Intesta_Stampa.setMaxLength(132);
  Sep_Campo.setMaxLength(3);
  // Two characters per box match the stored widths, which are cut two at a time; "00" stands only
  // until onLoad writes the real ones.
  for (const int i : Lc_A.indexes()) {
    Lc_A(i).setMaxLength(2);
    Lc_A(i).setText(QStringLiteral("00"));
  }
  for (const int i : Vis_Sel.indexes()) Vis_Sel(i).setEnabled(false);
  CmdOk.setDefault(true);
  collegaEventi();
}

QVMASTMA::~QVMASTMA() = default;

// The code is the first four characters of the school entry; a shorter entry comes back whole.
QString QVMASTMA::Codice_Scuola() const {
  return Scuola_Sel.text().left(4);
}

// The handlers that reread tables or change the selection do nothing while Caricamento_In_Corso is
// 1, so code can fill the controls without starting that work. Any new handler with such effects
// needs the same test.
void QVMASTMA::collegaEventi() {
  Periodo.Collega();
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { tastoFine(); };
  Help.onClick = [this] { shell::Apri_Manuale(ambiente_, Programma_Magazzino, QString()); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  for (const int i : dstampa.indexes()) dstampa(i).onClick = [this, i] { cambiaDispositivo(i); };
  Sep_Campo.onLostFocus = [this] {
    // Without a result the separator in use stays as it was.
    if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
  };
  Scuola_Sel.onClick = [this] {
    if (Caricamento_In_Corso == 1) return;
    Leggi_Tabelle();
  };
  for (const int i : N_I.indexes())
    N_I(i).onClick = [this] {
      if (Caricamento_In_Corso == 1) return;
      Leggi_Lista_Categorie();
    };
  Anno_Sel.onGotFocus = [this] { Anno_Sel.selectAll(); };
  Anno_Sel.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Sel.onLostFocus = [this] { setStatusText(QString()); };
  Intesta_Stampa.onKeyPress = [](int& tasto) { output::Tasto_Descrizione_Stampa(tasto); };
  Intesta_Stampa.onLostFocus = [this] { setStatusText(QString()); };
  Stampa_Sel.onClick = [this] {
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

// The order matters: the parameters supply the widths and the saved prints, the controls get their
// defaults before the lists are read, and the saved print is applied last, over those defaults.
void QVMASTMA::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  // 0 before the database, 1 from its opening to the lists, 2 afterwards.
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    // With Da_Menu 0 the window sets the version and opens the database itself; onUnload closes
    // the connection under the same condition.
    if (g.Da_Menu == 0) shell::Imposta_Versione(ambiente_);
    g.Cod_Area = Area_Magazzino;
    g.Cod_Programma = Programma_Magazzino;
    shell::leggi_Parametri_Generali(ambiente_);
    // Without the area parameters the window cannot go on: a database or file error is told here
    // and becomes Fine_Programma, which the outer handlers let through.
    try {
      leggi_Parametri_Area();
    } catch (const platform::Errore& e) {
      host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                        QStringLiteral(" in leggi_Parametri_Area"));
      throw shell::Fine_Programma();
    }
    Periodo.Svuota();
    // Nothing stored yet means the built-in widths. This must come before the string is split into
    // numbers and boxes.
    if (Lunghezze_Campi_Articoli.isEmpty()) Lunghezze_Campi_Articoli = Lunghezze_Predefinite_Articoli;
    output::Leggi_Stringa_Lunghezze(Lunghezze_Campi_Articoli, Lunghezze_Area_1);
    // Code k owns characters 2k and 2k + 1, so code 3 takes characters 6 and 7.
    for (int k = 0; k < Numero_Campi_Articoli; ++k) Lc_A(k).setText(Lunghezze_Campi_Articoli.mid(2 * k, 2));

    // Held at 1 until the lists are read, because presetting the options and the school would
    // otherwise reread tables that are not ready.
    Caricamento_In_Corso = 1;
    St_Totali.setValue(1);
    dstampa(0).setValue(true);
    N_I(0).setValue(true);
    T_E(0).setValue(true);
    Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
    // 124 is the character code of the bar put in Br two lines below; the two must agree.
    Sep_Campo.setText(QStringLiteral("124"));
    Sep_Campo.setEnabled(false);
    Br = QStringLiteral("|");
    Anno_Sel.setText(g.Anno_Selezionato);

    // A failure from here until the lists are filled is reported with the database flag set, one
    // before or after without it.
    passo = 1;
    if (g.Da_Menu == 0) shell::Apri_Data_Base_Voved(ambiente_);
    Leggi_Scuole_Istituto();
    // Called directly, since the click on the school that normally does it is ignored during
    // loading.
    Leggi_Tabelle();
    Caricamento_In_Corso = 0;

    passo = 2;
    Riempi_Stampa_Sel();
    if (output::Stampe_Salvate_Esaurite(Stampe_Salvate))
      host().messageBox(output::Testo_Stampe_Esaurite(Sezione_Selezioni_Magazzino()), platform::mb::OkOnly);
    if (Stampa_Sel.listCount() > 0) {
      // Choosing the entry under the flag keeps its click handler quiet, so the print is applied
      // once, by the direct call below.
      Caricamento_In_Corso = 1;
      Stampa_Sel.setListIndex(0);
      Caricamento_In_Corso = 0;
      Passa_A_Form_La_Selezione(0);
    }
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
  } catch (const shell::Fine_Programma&) {
    // Caught ahead of the general handler, so ending the program is not reported as a loading
    // failure.
    throw;
  } catch (const std::exception& e) {
    // The exception may have come while the flag was 1; left so, the guarded handlers would stay
    // dead.
    Caricamento_In_Corso = 0;
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

void QVMASTMA::onUnload() {
  // The recordset is closed before the connection it may depend on.
  if (Gen.isOpen()) Gen.close();
  if (shell::globali(ambiente_).Da_Menu == 0) {
    try {
      ambiente_.connessione().close();
    } catch (const platform::Errore& e) {
      host().messageBox(shell::Testo_Errore_Chiusura_Form(e.numero()));
    }
  }
}

// The current print is checked only when it has a description. A cancelled check keeps the window
// open, while an error is shown and the window closes all the same.
void QVMASTMA::tastoFine() {
  try {
    if (!Intesta_Stampa.text().trimmed().isEmpty()) {
      int annullato = 0;
      Verifica_Stampa_Corrente(annullato);
      if (annullato == 1) return;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Fine"), e);
  }
  host().closeForm(*this);
}

void QVMASTMA::cambiaDispositivo(int indice) {
  // During loading the first device is preset by code, and the separator given there must stay.
  if (Caricamento_In_Corso == 1) return;
  Br = output::Separatore_Per_Dispositivo(Sep_Campo, indice);
}

// ---- Definitions and widths -------------------------------------------------------------------

void QVMASTMA::leggi_Parametri_Area() {
  Archivio = shell::File_Ini_Condiviso(ambiente_);
  const QString sezione = Sezione_Selezioni_Magazzino();
  output::Leggi_Stampe_Salvate(Archivio, sezione, Stampe_Salvate);
  // An empty first slot is taken as no saved prints at all. The predefined ones go to slots 0, 1
  // and 2 and the file is read again, so memory holds what was stored.
  if (Stampe_Salvate[0].isEmpty()) {
    const auto& predefinite = Stampe_Predefinite_Magazzino();
    for (int k = 0; k < int(predefinite.size()); ++k)
      output::Scrive_Stampa_Salvata(ambiente_, Archivio, sezione, k, predefinite[std::size_t(k)]);
    output::Leggi_Stampe_Salvate(Archivio, sezione, Stampe_Salvate);
  }
  Lunghezze_Campi_Articoli =
      shell::Leggi_Ini(Chiave_Lunghezze_Articoli, QString(), Sezione_Lunghezze_Magazzino(), Archivio);
  Filtro_Su_Ubicazione =
      shell::Leggi_Ini(Chiave_Filtro_Ubicazione, QString(), Sezione_Lunghezze_Inventario, Archivio);
}

void QVMASTMA::Riempi_Stampa_Sel() {
  output::Riempi_Lista_Stampe_Salvate(Stampa_Sel, Stampe_Salvate);
}

void QVMASTMA::Passa_A_Form_La_Selezione(int indice) {
  // A list with nothing selected gives a negative index, which is ignored.
  if (indice < 0 || indice >= output::Massimo_Stampe_Salvate) return;
  // Ticking the boxes by code must not reach cliccaCampo, which would edit the very list being
  // loaded.
  Caricamento_In_Corso = 1;
  for (const int i : Stampa1.indexes()) Stampa1(i).setValue(0);
  const QString& testo = Stampe_Salvate[std::size_t(indice)];
  // Text without a bar is taken whole, because indexOf gives -1 and the cut then starts at 0. A
  // slot with nothing after the bar sets no entry.
  const QString resto = testo.mid(testo.indexOf(QLatin1Char('|')) + 1);
  if (!resto.trimmed().isEmpty()) {
    const output::Definizione_Stampa d = output::Definizione_Stampa::da_Testo(testo);
    Intesta_Stampa.setText(d.Descrizione);
    for (int k = 0; k < 5; ++k) {
      const QString lista = d.Campi.value(k).trimmed();
      // Only list 0 holds article column codes and is filtered; the other four are just trimmed. A
      // missing list comes back empty from value().
      Campi_Selezionati[std::size_t(k)] = k == 0 ? codiciValidi(lista) : lista;
    }
    Riga_Sep.setValue(d.Campi.value(5).left(1) == QLatin1String("1") ? 1 : 0);
    const QString inventario = d.Campi.value(6).left(1);
    // Anything but "0" or "1", a missing field included, selects the third option.
    N_I(inventario == QLatin1String("0") ? 0 : inventario == QLatin1String("1") ? 1 : 2).setValue(true);
    for (const int i : Vis_Sel.indexes()) Vis_Sel(i).setText(QStringLiteral("No"));
    // Lists 1 and 2 share the first indicator, while lists 3 and 4 have one each.
    if (!Campi_Selezionati[1].isEmpty() || !Campi_Selezionati[2].isEmpty())
      Vis_Sel(0).setText(QStringLiteral("Si"));
    if (!Campi_Selezionati[3].isEmpty()) Vis_Sel(1).setText(QStringLiteral("Si"));
    if (!Campi_Selezionati[4].isEmpty()) Vis_Sel(2).setText(QStringLiteral("Si"));
    const QString& campi = Campi_Selezionati[0];
    for (qsizetype p = 0; p + 1 < campi.size(); p += 2) Stampa1(campi.mid(p, 2).toInt()).setValue(1);
    // The clicks on the columns change this working copy, and Campi_Selezionati keeps the lists as
    // the saved print gave them.
    for (int k = 0; k < 5; ++k) Campi_In_Stampa[std::size_t(k)] = Campi_Selezionati[std::size_t(k)];
  }
  Caricamento_In_Corso = 0;
}

// Writes the fields in the order in which Passa_A_Form_La_Selezione reads them: five lists, the
// line flag, the inventory choice. With columns 00 and 01, no line and "Tutti" they are "0001",
// four empty texts, "0" and "2". Changing one side means changing the other.
QString QVMASTMA::Definizione_Corrente() const {
  output::Definizione_Stampa d;
  d.Descrizione = Intesta_Stampa.text();
  for (int k = 0; k < 5; ++k) {
    const QString& lista = Campi_In_Stampa[std::size_t(k)];
    // A list of blanks is stored as empty, so it counts as no selection when read back.
    d.Campi << (lista.trimmed().isEmpty() ? QString() : lista);
  }
  d.Campi << QString::number(Riga_Sep.value());
  // "Tutti" is stored as "2", which reads back as "Tutti".
  d.Campi << (N_I(0).value()   ? QStringLiteral("0")
              : N_I(1).value() ? QStringLiteral("1")
                               : QStringLiteral("2"));
  return d.testo();
}

// Annullato is the answer to the callers: on 1 tastoFine leaves the window open and
// tastoSalvaStampa skips the reload. Errors are shown here and do not reach them.
void QVMASTMA::Verifica_Stampa_Corrente(int& Annullato) {
  Annullato = 0;
  try {
    Archivio = shell::File_Ini_Condiviso(ambiente_);
    Paragrafo = Sezione_Selezioni_Magazzino();
    bool campi = false;
    // One non-blank list among the five is enough to say that the print has fields.
    for (int k = 0; k < 5; ++k) campi = campi || !Campi_In_Stampa[std::size_t(k)].trimmed().isEmpty();
    output::Verifica_Stampa_esistente(ambiente_, Annullato, campi ? 1 : 0, Definizione_Corrente(), Archivio,
                                      Paragrafo);
    // The user is brought back to the description after cancelling.
    if (Annullato == 1) Intesta_Stampa.setFocus();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Fine"), e);
  }
}

void QVMASTMA::tastoSalvaStampa() {
  if (Intesta_Stampa.text().trimmed().isEmpty()) return;
  try {
    int annullato = 0;
    Verifica_Stampa_Corrente(annullato);
    if (annullato == 1) return;
    // The prints are read again from the file before the list is refilled, so a newly stored one
    // shows up with its slot.
    leggi_Parametri_Area();
    Riempi_Stampa_Sel();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Salva_Stampa"), e);
  }
}

void QVMASTMA::cliccaCampo(int codice) {
  if (Caricamento_In_Corso == 1) return;
  // List 0 is updated from the new state of the box; the other four lists do not change here.
  shell::Sposta_Codice_Campo(Campi_In_Stampa[0], codice, Stampa1(codice).isTicked());
  setStatusText(shell::Testo_Selezioni_Correnti(codice, Campi_In_Stampa[0]));
}

void QVMASTMA::lasciaLarghezza(int codice) {
  platform::TextBox& casella = Lc_A(codice);
  casella.setText(output::Dialogo_Larghezze::Testo_Larghezza(casella.text()));
  // The text is first put in its normal form and then compared with the stored pair, characters 8
  // and 9 for code 4, so passing through a box without changing it does not set OkVrCam.
  if (casella.text() != Lunghezze_Campi_Articoli.mid(2 * codice, 2)) OkVrCam = 1;
}

void QVMASTMA::predefinite() {
  output::Dialogo_Larghezze::Applica_Predefinite(Lunghezze_Predefinite_Articoli, Lc_A, Lunghezze_Area_1);
  // Set without comparing, even when the boxes already held the predefined widths.
  OkVrCam = 1;
}

// The boxes are joined as they stand, so each must hold exactly two characters: "08" and "30" give
// "0830". A shorter text would shift every later column when onLoad cuts the string. The numbers,
// the string in memory and the file are updated together.
void QVMASTMA::Salva_Len_Campi() {
  QString stringa;
  for (int n = 0; n < Numero_Campi_Articoli; ++n) {
    Lunghezze_Area_1[std::size_t(n)] = int(std::lround(shell::Valore_Iniziale(Lc_A(n).text())));
    stringa += Lc_A(n).text();
  }
  Lunghezze_Campi_Articoli = stringa;
  shell::Scrive_Ini(ambiente_, Sezione_Lunghezze_Magazzino(), Chiave_Lunghezze_Articoli, stringa,
                    shell::File_Ini_Condiviso(ambiente_));
}

}  // namespace prints::warehouse
