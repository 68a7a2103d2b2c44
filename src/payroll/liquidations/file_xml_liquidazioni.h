#pragma once

#include <QString>
#include <QStringList>

namespace payroll::liquidations {

class QVSTEXLI;
struct Stato_Run_Liquidazioni;

// An XML file of the liquidation window (the SIDI file, the SPT file): its lines gather during the
// run and are written whole, under a temporary name in the "XML" folder of the export root, when it
// is closed; only then is it put in place under its name. A run that fails or is given up leaves an
// earlier file of that name as it was, and no temporary file.
struct File_Xml_Liquidazioni {
  QString finale;  // native path of the file under its name
  QStringList righe;
  bool aperto = false;

  QString temporaneo() const { return finale + QStringLiteral(".tmp"); }
};

// One element line of the window's XML files: `Ind_El` levels of two blanks (eight in mode "P")
// and the tag of kind 0 "<N>", 1 "<N>value</N>" or 2 "</N>" of the element that `Cod_El` names in
// the window's section of the vocabulary; the value is escaped. A code without a name gives "".
void Crea_Riga_XML(const QVSTEXLI& finestra, const QString& Cod_El, int Tp_El, int Ind_El, const QString& Val_El,
                   QString& Riga_El);

// The value of element 018: the amount made positive in hundredths, no separator ("-1234.5" gives
// "123450", "0.07" "007"); "" for an amount that is empty or 0.
QString Importo_Xml_Sidi(const QString& importo);

// The native path of a file of the window's "XML" folder.
QString Percorso_File_Xml(const QVSTEXLI& finestra, const QString& nome);

// Writes the gathered lines under the temporary name (the export root and its "XML" folder made
// first), with the disk's Retry/Cancel; false when the person gives up (no temporary file then).
bool Scrivi_Temporaneo_Xml(QVSTEXLI& finestra, const File_Xml_Liquidazioni& file);

// The hooks of the SIDI file: the file itself (1 open, 2 an amount block, 3 close) and its row in
// the register of files sent.
bool File_Sidi_Liquidazioni(QVSTEXLI& finestra, int tipo, const QString& dipendente, const QString& codice,
                            const QString& importo);
void Registra_File_Sidi_Liquidazioni(QVSTEXLI& finestra);

// The SPT file: "APF" opens it, "APD" and "RIT" write the block of the liquidation in hand, "END"
// closes it and puts it in place. An amount is written made positive with two decimals and ".".
void File_Spt_Liquidazioni(QVSTEXLI& finestra, const QString& comando, const QString& dipendente);
QString Importo_Xml_Spt(double importo);
// Whether the liquidation in hand gets its block: any of the amounts 11 to 24 not 0.
bool Blocco_Spt_Dovuto(const Stato_Run_Liquidazioni& stato);

}  // namespace payroll::liquidations
