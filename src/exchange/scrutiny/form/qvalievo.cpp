// The scrutiny exchange window: its load and close, the lists, the field behaviour and the run
// command of its three modes.

#include "exchange/scrutiny/form/qvalievo.h"

#include "exchange/scrutiny/corsa_scrutinio.h"
#include "exchange/scrutiny/esporta_classe.h"
#include "exchange/scrutiny/file_scrutinio.h"
#include "exchange/scrutiny/importa_registro.h"
#include "exchange/scrutiny/importa_scr.h"
#include "output/dispositivo.h"
#include "output/par_st_doc.h"
#include "output/riprova_disco.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/paths/paths.h"
#include "shell/campi.h"
#include "shell/avvio.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QFile>
#include <QFileInfo>

namespace exchange::scrutiny {

namespace {

namespace mb = platform::mb;

const QString kTitoloScrutini = QStringLiteral("IMPORT/EXPORT TABELLE PER SCRUTINI OFFLINE");

}  // namespace

// An empty mode is replaced by "S" before anything reads it, so onLoad compares against a value
// that is already normalised. The controls exist by the time this body runs, because their
// initialisers in the class come first. collegaEventi goes last, so the settings made here happen
// while the handlers are still unset.
QVALIEVO::QVALIEVO(platform::Ambiente& ambiente, const QString& modo)
    : Form(ambiente.host(), QStringLiteral("QVALIEVO"), kTitoloScrutini),
      Modo_Esecuzione(modo.isEmpty() ? QStringLiteral("S") : modo),
      ambiente_(ambiente) {
  Anno_Sc1.setMaxLength(4);
  Anno_Sc2.setMaxLength(4);
  Cod_In.setMaxLength(40);
  Cod_Fi.setMaxLength(40);
  Sep_Campo.setMaxLength(3);
  CmdOk.setDefault(true);
  // The three options start hidden and onLoad reveals just the one that belongs to the run mode.
  // The person therefore sees the mode but has no second option to switch to.
  for (const int i : Opz.indexes()) Opz(i).setVisible(false);
  Imp_Prova.setVisible(false);
  Imp_Silente.setVisible(false);
  Frame_Parametri.setVisible(false);
  Frame_Direzione.setVisible(false);
  collegaEventi();
}

QVALIEVO::~QVALIEVO() = default;

QString QVALIEVO::Testo_Cartella_Non_Disponibile(const QString& path) {
  return sidi_students::Testo_Cartella_Non_Disponibile(path);
}

// The handlers capture the window itself, so they must not be called after it is destroyed. Most
// of them only forward to a method; the lost-focus ones hold the field rules, and those rules keep
// the year, the school and the dependent lists in step.
void QVALIEVO::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { unload(); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, QStringLiteral("QVALIEVO.PDF")); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Altre_Sel4.onClick = [this] { parametri(); };
  for (const int i : Opz.indexes()) Opz(i).onClick = [this] { Abilita_Campi(); };
  for (platform::TextBox* campo : {&Anno_Sc1, &Cod_In, &Cod_Fi}) {
    campo->setHighlightsFocus(true);
    // The loop variable is captured by value: each handler keeps its own pointer. A capture by
    // reference would dangle once the loop is over.
    campo->onGotFocus = [campo] { campo->selectAll(); };
  }
  Anno_Sc1.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Cod_In.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Cod_Fi.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  // The second year is derived from the first: typing 2023 writes 2024 into Anno_Sc2. The periods
  // are then read again for the new year.
  Anno_Sc1.onLostFocus = [this] {
    bool ok = false;
    const int anno = Anno_Sc1.text().trimmed().toInt(&ok);
    if (!ok) {
      // No year to add one to: the previous one comes back.
      host().beep();
      bool okPrecedente = false;
      const int precedente = Anno_Sc2.text().toInt(&okPrecedente);
      // The last good year is recovered from Anno_Sc2, which still holds it plus one: with 2024
      // there, a bad entry becomes 2023 again. This relies on Anno_Sc2 being disabled at load, so
      // that only code writes it. If it holds no number either, the field is emptied.
      Anno_Sc1.setText(okPrecedente ? QString::number(precedente - 1) : QString());
      return;
    }
    Anno_Sc2.setText(QString::number(anno + 1));
    // The register mode has a fixed list of periods, filled once by onLoad, so a change of year
    // must not replace it with the school's own.
    if (!Opz(2).value()) Leggi_Fraz_Temp(Anno_Sc1.text(), Scuola_Selezionata);
  };
  Cod_In.onLostFocus = [this] {
    QString testo = shell::Senza_Blank_Finali(Cod_In.text()).toUpper();
    bool numero = false;
    const double valore = testo.trimmed().toDouble(&numero);
    // A numeric code is padded on the left to eight characters, so "12" becomes "00000012". Text
    // that is not a number, such as a surname, and a plain zero are left unpadded.
    if (numero && valore != 0) testo = (QStringLiteral("00000000") + testo).right(8);
    Cod_In.setText(testo);
  };
  Cod_Fi.onLostFocus = [this] { Cod_Fi.setText(shell::Senza_Blank_Finali(Cod_Fi.text()).toUpper()); };
  Scuola_Sel.onLostFocus = [this] {
    if (Opz(2).value()) return;
    // The item data holds the position in scuole_, which is why it is read instead of using the
    // list index on the vector directly. With nothing selected, or an index out of range, the
    // previous school stays in force.
    const int i = Scuola_Sel.listIndex();
    if (i < 0 || i >= int(scuole_.size())) return;
    Scuola_Selezionata = scuole_.at(std::size_t(Scuola_Sel.itemData(i))).id;
    Leggi_Classi_o_File_Scuola(Scuola_Selezionata);
    Leggi_Fraz_Temp(Anno_Sc1.text(), Scuola_Selezionata);
  };
}

// The load runs in two steps, and passo records which one was reached. The first reads the
// settings and fills the years, the second applies the run mode and fills the lists. The settings
// must come first, because the lists need the school, the year and the exchange folder.
void QVALIEVO::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = QStringLiteral("ALU");
    g.Cod_Programma = QStringLiteral("101");
    shell::leggi_Parametri_Generali(ambiente_);
    Scuola_Selezionata = g.Scuola_Selezionata;
    leggi_Parametri_Area();

    Caricamento_In_Corso = 1;
    dstampa(0).setValue(true);
    Sep_Campo.setText(QStringLiteral("124"));
    Sep_Campo.setEnabled(false);
    Anno_Sc2.setEnabled(false);
    Anno_Sc1.setText(g.Anno_Scol_Selezionato);
    bool ok = false;
    const int anno = g.Anno_Scol_Selezionato.toInt(&ok);
    Anno_Sc2.setText(ok ? QString::number(anno + 1) : QString());
    Caricamento_In_Corso = 0;

    passo = 1;
    // The result is an index into Opz: "E" gives 1, "I" gives 0 and "S" gives 2. An unknown mode
    // gives -1, which shows no option, skips Abilita_Campi and still fills the schools and periods
    // through the else branch below.
    const int opzione = Modo_Esecuzione == QStringLiteral("E")   ? 1
                        : Modo_Esecuzione == QStringLiteral("I") ? 0
                        : Modo_Esecuzione == QStringLiteral("S") ? 2
                                                                 : -1;
    if (opzione >= 0) {
      Opz(opzione).setVisible(true);
      Opz(opzione).setValue(true);
      Abilita_Campi();
    }
    if (opzione == 2) {
      // The register import does not depend on a school chosen here, so the list is disabled and
      // left unfilled. Its periods come from Periodi_Registro instead of being read for a year and
      // a school.
      Scuola_Sel.setEnabled(false);
      Lista_Fraz_Temp.clear();
      frazioni_ = Periodi_Registro();
      for (std::size_t i = 0; i < frazioni_.size(); ++i)
        Lista_Fraz_Temp.setItemData(Lista_Fraz_Temp.addItem(frazioni_[i].testo), long(i));
      Lista_Fraz_Temp.setListIndex(0);
      Imp_Silente.setVisible(true);
      Imp_Prova.setVisible(true);
    } else {
      // Abilita_Campi has already listed the classes or files for this school. Remembering it lets
      // the code list them a second time only when Leggi_Scuole_Istituto has moved the selection
      // to another school.
      const QString primaScelta = Scuola_Selezionata;
      Leggi_Scuole_Istituto();
      // A selected school that is not listed gives the first one: its classes, not the other's.
      if (Scuola_Selezionata != primaScelta && opzione >= 0) Leggi_Classi_o_File_Scuola(Scuola_Selezionata);
      Leggi_Fraz_Temp(Anno_Sc1.text(), Scuola_Selezionata);
    }
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
  } catch (const shell::Fine_Programma&) {
    // A request to end the program is passed on untouched, so that the general handler below does
    // not report it as a failed load.
    throw;
  } catch (const std::exception& e) {
    Caricamento_In_Corso = 0;
    // The second argument tells whether the fault came after the settings were read (passo 1) or
    // while they were being read (passo 0).
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

// cartella_ and Path_File are always set together here and must stay in step: files are reached
// through cartella_.nativa, while the messages show Path_File. It runs at load and again after the
// parameters dialog, which may have changed the folder.
void QVALIEVO::leggi_Parametri_Area() {
  cartella_ = sidi_students::Prepara_Cartella_Scambio(ambiente_);
  Path_File = cartella_.path;
  // A folder that cannot be made is told; the window stays open for another one to be set.
  if (!cartella_.pronta)
    host().messageBox(Testo_Cartella_Non_Disponibile(shell::Percorso_Nativo(ambiente_, Path_File)),
                      mb::Information, caption());
}

void QVALIEVO::Abilita_Campi() {
  Lb_Cla.setCaption(Opz(0).value() || Opz(2).value() ? QStringLiteral("File") : QStringLiteral("Classe"));
  Leggi_Classi_o_File_Scuola(Scuola_Selezionata);
}

void QVALIEVO::Leggi_Scuole_Istituto() {
  // The namespace is spelled out because the member of the same name hides the free function
  // inside the class, and an unqualified call would not compile.
  const Scuole_Istituto s = exchange::scrutiny::Leggi_Scuole_Istituto(ambiente_, Scuola_Selezionata);
  Cod_Fis_Scuola = s.codFis;
  Cod_Mec_Scuola = s.codMec;
  scuole_ = s.voci;
  Scuola_Sel.clear();
  for (std::size_t i = 0; i < scuole_.size(); ++i)
    Scuola_Sel.setItemData(Scuola_Sel.addItem(scuole_[i].testo), long(i));
  Scuola_Sel.setListIndex(s.selezionata);
  // A negative index means that no school could be selected; the earlier Scuola_Selezionata is
  // then kept. Otherwise the window adopts the listed school, which may differ from the one it
  // passed in.
  if (s.selezionata >= 0) Scuola_Selezionata = scuole_.at(std::size_t(s.selezionata)).id;
}

// One combo box serves two purposes. For an export it lists classes and classi_ holds their data;
// for the two imports it lists file names, and classi_ stays empty. The clearing comes first so
// that entries of the former school or folder cannot remain.
void QVALIEVO::Leggi_Classi_o_File_Scuola(const QString& scuola) {
  Classe_Sel.clear();
  classi_.clear();
  if (!Opz(0).value() && !Opz(2).value()) {
    classi_ = Leggi_Classi_Scrutinio(ambiente_, scuola, Anno_Sc1.text(), Anno_Sc2.text()).voci;
    for (std::size_t i = 0; i < classi_.size(); ++i)
      Classe_Sel.setItemData(Classe_Sel.addItem(classi_[i].testo), long(i));
    return;
  }
  // A folder that is not ready counts as an empty one and is not searched. The register import
  // looks for *.txt files, the other import for *.scr files.
  const QStringList nomi =
      cartella_.pronta ? platform::paths::listWildcard(cartella_.nativa, Opz(2).value() ? QStringLiteral("*.txt")
                                                                                         : QStringLiteral("*.scr"))
                       : QStringList();
  for (const QString& nome : nomi) Classe_Sel.addItem(nome);
  // An empty folder is reported once: the first pass shows the message and stores the path, and a
  // second pass on the same path stays silent. As soon as files are found the memory is cleared,
  // so the folder is reported again if it empties later.
  if (nomi.isEmpty() && cartellaVuotaDetta_ != Path_File)
    host().messageBox(QStringLiteral("Non ci sono file da importare nella cartella ") +
                          shell::Percorso_Nativo(ambiente_, Path_File),
                      mb::Critical);
  else if (!nomi.isEmpty())
    Classe_Sel.setListIndex(0);
  cartellaVuotaDetta_ = nomi.isEmpty() ? Path_File : QString();
}

void QVALIEVO::Leggi_Fraz_Temp(const QString& anno, const QString& scuola) {
  Lista_Fraz_Temp.clear();
  frazioni_ = exchange::scrutiny::Leggi_Fraz_Temp(ambiente_, anno, scuola);
  for (std::size_t i = 0; i < frazioni_.size(); ++i)
    Lista_Fraz_Temp.setItemData(Lista_Fraz_Temp.addItem(frazioni_[i].testo), long(i));
  // The first period is preselected, but only when there is one, as index 0 does not exist in an
  // empty list.
  if (!frazioni_.empty()) Lista_Fraz_Temp.setListIndex(0);
}

void QVALIEVO::parametri() {
  shell::Globali& g = shell::globali(ambiente_);
  // The call mode is set just around the dialog and put back afterwards. The inner block destroys
  // the dialog before the value is restored.
  g.Modo_Chiamata = QStringLiteral("97");
  {
    output::ParStDoc dialogo(ambiente_);
    host().showModal(dialogo);
  }
  g.Modo_Chiamata = QStringLiteral("0");
  leggi_Parametri_Area();
  // The folder was just set: an empty one is told again.
  cartellaVuotaDetta_.clear();
  // Only the two imports list files from the folder. The class list of an export does not depend
  // on it and keeps the person's choice.
  if (Opz(0).value() || Opz(2).value()) Leggi_Classi_o_File_Scuola(Scuola_Selezionata);
}

void QVALIEVO::informa(const QString& testo) {
  host().messageBox(testo, mb::Information, caption());
}

// The answer means opposite things by mode. For an import, true says that the file is there; for
// an export, true says that no file of the run is in the way, either because none existed or
// because the person agreed and the old ones were removed. Nomi_File_Scr must be filled
// beforehand.
bool QVALIEVO::Verifica_Esistenza_file() {
  // Gives the path as found on disk, whatever the case of its letters, or an empty string if there
  // is no such file. A directory with the same name does not count.
  const auto esiste = [this](const QString& nome) {
    const QString p = platform::paths::findCaseInsensitive(cartella_.nativa + QLatin1Char('/') + nome);
    return QFileInfo(p).isFile() ? p : QString();
  };
  if (!Opz(1).value()) {
    if (!Nomi_File_Scr.isEmpty() && !esiste(Nomi_File_Scr.front()).isEmpty()) return true;
    informa(QStringLiteral("Il file indicato non Esiste nella cartella <") +
            shell::Percorso_Nativo(ambiente_, Path_File) + QStringLiteral(">. Impossibile proseguire"));
    return false;
  }
  // Any of the nine names of the run asks the question, so that no old file gets new keys; the
  // question names the run's first file, as it always did.
  bool trovato = false;
  for (const QString& nome : Nomi_File_Scr) trovato = trovato || !esiste(nome).isEmpty();
  if (!trovato) return true;
  const QString presente = Nomi_File_Scr.front();
  if (host().messageBox(QStringLiteral("Il file ") + presente + QStringLiteral(" già esiste nella cartella <") +
                            shell::Percorso_Nativo(ambiente_, Path_File) + QStringLiteral(">.") +
                            QStringLiteral("\r\n") + QStringLiteral("Vuoi Sovrascriverlo ?"),
                        mb::YesNo, QStringLiteral("Esportazione Personale")) != mb::Yes)
    return false;
  // Old files are all removed before the export starts. If an earlier run left three and the new
  // one writes two, the third would otherwise stay beside them with outdated data.
  for (const QString& nome : Nomi_File_Scr) {
    const QString p = esiste(nome);
    if (p.isEmpty()) continue;
    const bool fatto = output::Scrivi_Con_Riprova(host(), caption(), {}, [&p] {
      // The existence test lets a retry succeed when the file has gone in the meantime. A failed
      // removal is thrown, because that is how the retry helper learns of it.
      QFile f(p);
      if (f.exists() && !f.remove()) throw platform::Errore(75, f.errorString());
    });
    // Giving up here stops the export, but the files removed in earlier turns of the loop are not
    // brought back.
    if (!fatto) return false;
  }
  return true;
}

// Clears the results of the previous run, copies the list selections into the form state and then
// starts the run. esporta, importa and corsa_ rely on that state, so the copying has to come
// first.
void QVALIEVO::Tasto_CmdOk() {
  output::dispositivo(ambiente_).Tipo_Carattere_Richiesto.clear();
  PrRiga = 0;
  pannello.setCaption(QString());
  Ok_Errori = 0;
  if (!Opz(2).value()) {
    const int s = Scuola_Sel.listIndex();
    Id_Scuola = s >= 0 ? scuole_.at(std::size_t(Scuola_Sel.itemData(s))).id : QString();
    const int f = Lista_Fraz_Temp.listIndex();
    if (f >= 0) {
      const Voce_Frazione& fr = frazioni_.at(std::size_t(Lista_Fraz_Temp.itemData(f)));
      Id_Fraz_Temp = fr.id;
      Fraz_Con_Esito = fr.conEsito;
    } else {
      // Without a chosen period both values are reset, so that those of an earlier run are not
      // carried into this one.
      Id_Fraz_Temp.clear();
      Fraz_Con_Esito = 0;
    }
    if (!Id_Scuola.isEmpty())
      Leggi_Id_Scuola_Istituto(ambiente_, Finestra_Valutazioni::Scrutini, Id_Scuola, 5, Ordine_Scuola_Sel);
  }
  if (Opz(0).value() || Opz(2).value())
    importa();
  else if (Opz(1).value())
    esporta();
}

void QVALIEVO::esporta() {
  const int c = Classe_Sel.listIndex();
  // With no selection a default entry stands in, whose empty idClasse is caught by the check
  // below, so one test covers both cases.
  const Voce_Classe voce = c >= 0 ? classi_.at(std::size_t(Classe_Sel.itemData(c))) : Voce_Classe{};
  Id_Classe = voce.idClasse;
  if (Id_Classe.isEmpty()) {
    informa(QStringLiteral("Occorre scegliere la classe da scrutinare. Impossibile proseguire"));
    Classe_Sel.setFocus();
    return;
  }
  if (host().messageBox(
          QStringLiteral("La Funzione scelta consente di Esportare le tabelle necessarie per la gestione degli "
                         "Scrutini della Fraz.Temp. <") +
              Lista_Fraz_Temp.text() + QStringLiteral("> della classe ") + Id_Classe + QStringLiteral(" per l'a.s. ") +
              Anno_Sc1.text() + QLatin1Char('/') + Anno_Sc2.text() + QLatin1Char('.') + shell::ACapo +
              QStringLiteral("Prosegui ?"),
          mb::YesNo, QStringLiteral("Export Tabelle per Scrutini")) != mb::Yes)
    return;
  if (!cartella_.pronta) {
    informa(Testo_Cartella_Non_Disponibile(shell::Percorso_Nativo(ambiente_, Path_File)));
    return;
  }
  Nomi_File_Scr.clear();
  // The nine possible names are prepared even though the run may need fewer; esito.nFile later
  // tells how many were written. The list must be complete before Verifica_Esistenza_file checks
  // it and before corsa_ copies it.
  for (int k = 1; k <= 9; ++k) Nomi_File_Scr << Nome_File_Scr(Id_Scuola, voce.classe, Id_Fraz_Temp, k);
  if (!Verifica_Esistenza_file()) {
    CmdOk.setFocus();
    return;
  }
  Corsa_Scrutinio corsa = corsa_();
  corsa.classe = voce.classe;
  Esito_Export esito;
  try {
    esito = Esamina_Record(ambiente_, corsa);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
  // The run can change the final student code it was given, so the field is brought back in line
  // with it. The same happens after an import.
  if (corsa.sel.codFi != Cod_Fi.text()) Cod_Fi.setText(corsa.sel.codFi);
  PrRiga = esito.prRiga;
  if (!esito.scritto) return;  // given up at a disk fault: nothing of this run is left
  host().beep();
  QString testo;
  if (PrRiga > 0) {
    testo = QStringLiteral("Sono state Esportate le scritture di n. ") + shell::Str(PrRiga) +
            QStringLiteral(" Studenti della classe ") + Classe_Sel.text();
    if (esito.nFile > 1)
      testo += shell::ACapo + QStringLiteral("Su n.") + shell::Str(esito.nFile) +
               QStringLiteral(" file per la presenza di piani di studio diversi");
  } else {
    testo = QStringLiteral("Non Sono stati Esportati Dipendenti.");
  }
  informa(testo);
}

// Takes a snapshot of the window for the run functions, so that they need not know the form. Call
// it after Tasto_CmdOk has set the identifiers and after Nomi_File_Scr is filled. It does not set
// c.classe; esporta adds that itself.
Corsa_Scrutinio QVALIEVO::corsa_() {
  Corsa_Scrutinio c;
  c.sel.modo = Opz(1).value() ? Modo_Scrutinio::Esporta
               : Opz(0).value() ? Modo_Scrutinio::Importa_Scr
                                : Modo_Scrutinio::Importa_Registro;
  c.sel.codIn = Cod_In.text();
  c.sel.codFi = Cod_Fi.text();
  c.sel.anno = Anno_Sc1.text();
  c.sel.scuola = Id_Scuola;
  c.sel.classe = Id_Classe;
  c.sel.pilotata = St_Pilotata.isTicked();
  c.anno2 = Anno_Sc2.text();
  c.voceScuola = Scuola_Sel.text();
  c.voceFrazione = Lista_Fraz_Temp.text();
  c.voceClasse = Classe_Sel.text();
  c.idFrazTemp = Id_Fraz_Temp;
  c.frazConEsito = Fraz_Con_Esito;
  c.ordine = Ordine_Scuola_Sel;
  c.pathFile = Path_File;
  c.cartella = cartella_.nativa;
  c.nomiFile = Nomi_File_Scr;
  const shell::Globali& g = shell::globali(ambiente_);
  c.release = g.Versione_Programma + g.Data_Versione;
  c.titolo = caption();
  c.silente = Imp_Silente.isTicked();
  c.prova = Imp_Prova.isTicked();
  // The run reports its progress through this callback. It holds a pointer to the window, so the
  // returned object must not outlive it; both callers keep it as a local variable.
  c.pannello = [this](const QString& testo) { pannello.setCaption(testo); };
  return c;
}

void QVALIEVO::importa() {
  const QString nome = Classe_Sel.text();
  if (nome.isEmpty()) {
    informa(QStringLiteral("Occorre scegliere il file della classe da importare. Impossibile proseguire"));
    Classe_Sel.setFocus();
    return;
  }
  Nomi_File_Scr = QStringList{nome};
  if (host().messageBox(QStringLiteral("La Funzione scelta consente di Importare le scritture degli Studenti "
                                       "presenti sul file <") +
                            nome + QStringLiteral(">dalla cartella <") +
                            shell::Percorso_Nativo(ambiente_, Path_File) + QStringLiteral(">.") +
                            shell::ACapo + QStringLiteral("Prosegui ?"),
                        mb::YesNo, QStringLiteral("Import Scrutini degli Studenti")) != mb::Yes)
    return;
  if (!cartella_.pronta) {
    informa(Testo_Cartella_Non_Disponibile(shell::Percorso_Nativo(ambiente_, Path_File)));
    return;
  }
  // The list was read earlier, so the file may have been moved or deleted since; it is looked up
  // again just before the run.
  if (!Verifica_Esistenza_file()) {
    informa(QStringLiteral("Il file <") + nome + QStringLiteral("> non esiste. Impossibile proseguire"));
    return;
  }
  Corsa_Scrutinio corsa = corsa_();
  Esito_Import esito;
  try {
    esito = Opz(0).value() ? Importa_File_Scr(ambiente_, corsa, nome) : Importa_Registro(ambiente_, corsa, nome);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
  if (corsa.sel.codFi != Cod_Fi.text()) Cod_Fi.setText(corsa.sel.codFi);
  // The class read from the file replaces Id_Classe only when the import actually found one.
  if (!esito.classe.isEmpty()) Id_Classe = esito.classe;
  PrRiga = esito.prRiga;
  Ok_Errori = esito.okErrori;
  pannello.setCaption(QString());
  if (!esito.eseguita) return;  // refused or rolled back: its own message said so
  host().beep();
  informa(PrRiga > 0 ? QStringLiteral("Sono stati importati i voti di n. ") + shell::Str(PrRiga) +
                           QStringLiteral(" Studenti.")
                     : QStringLiteral("Non Sono stati importati Voti."));
  // The log is opened only when errors were counted and a log path exists. If opening fails, the
  // person is told only when there is a text to show.
  if (Ok_Errori > 0 && !esito.log.isEmpty()) {
    QString errore;
    if (!host().openDocument(esito.log, &errore) && !errore.isEmpty()) informa(errore);
  }
}

}  // namespace exchange::scrutiny
