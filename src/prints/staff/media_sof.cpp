/*
 * Moves the export options between the dialog's controls and one fixed-width text in the shared
 * print arrays. Loading splits that text into a period and three box states, and confirming joins
 * them again in the same order, so both sides must keep the same positions. Nothing is written
 * back until one of the two buttons is pressed.
 */
#include "prints/staff/media_sof.h"

#include "platform/ambiente/ambiente.h"
#include "platform/text/italian.h"
#include "prints/staff/qvdistdi.h"

namespace prints::staff {

namespace {

const QString kNessunaData = QStringLiteral("00/00/0000");

// The state of a box from one character of the selection text.
int valoreCasella(const QString& carattere) {
  if (carattere == QLatin1String("1")) return 1;
  if (carattere == QLatin1String("2")) return 2;
  return 0;
}

}  // namespace

MediaSof::MediaSof(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Form(ambiente.host(), QStringLiteral("MediaSof"),
           QStringLiteral("Export Contratti su procedura TFR on line MediaSoft")),
      ambiente_(ambiente),
      arrays_(arrays),
      periodo_(ambiente, *this, Da_Data, A_Data,
               {.messaggioOrdine =
                    QStringLiteral("La Data Finale deve essere superiore o uguale alla data Iniziale"),
                .pannelloDa = QStringLiteral("Data di inizio del primo contratto da Esportare"),
                .pannelloA = QStringLiteral("Data di inizio dell'ultimo contratto da Esportare")}) {
  periodo_.Collega();
  CmdOk.onClick = [this] { conferma(); };
  CmdExit.onClick = [this] { annulla(); };
}

void MediaSof::onLoad() {
  // While the flag is already 1 the controls are left as they are; below, it is raised for as long
  // as the stored text is being shown.
  if (arrays_.Caricamento_In_Corso == 1) return;
  periodo_.Svuota();
  const QString selezione = arrays_.Selezioni_Stampa[Indice_Area];
  if (!selezione.trimmed().isEmpty()) {
    arrays_.Caricamento_In_Corso = 1;
    // The box states follow the two eight-character dates, at positions 16 to 18: an ending of
    // "110" ticks the first two boxes and clears the third.
    for (const int i : Tp_Sel.indexes()) Tp_Sel(i).setValue(valoreCasella(selezione.mid(16 + i, 1)));
    periodo_.Mostra(selezione);
    arrays_.Caricamento_In_Corso = 0;
  } else {
    Tp_Sel(0).setValue(1);
    Tp_Sel(1).setValue(1);
  }
  // Today's date goes only into a box that still shows the empty mask, so a stored date is kept.
  const QString oggi = platform::text::formatDate(ambiente_.oggi());
  for (platform::DateBox* casella : {&Da_Data, &A_Data})
    if (casella->text() == kNessunaData) casella->setText(oggi);
  Dt_Ultimo_Invio.setCaption(arrays_.Parametri_Form[4].left(10));
}

void MediaSof::conferma() {
  // At least one archive must be chosen; the third box does not count, because it only widens the
  // choice to records already exported.
  if (!Tp_Sel(0).isTicked() && !Tp_Sel(1).isTicked()) {
    host().beep();
    host().messageBox(QStringLiteral("E' necessario selezionare le informazioni da Esportare"),
                      platform::mb::Information, caption());
    Tp_Sel(0).setFocus();
    return;
  }
  // The period takes its dates from the boxes before Testo() is called to build the first part of
  // the selection.
  periodo_.Data_Iniziale = output::Valore_Data(Da_Data.text());
  periodo_.Data_Finale = output::Valore_Data(A_Data.text());
  arrays_.Selezioni_Stampa[Indice_Area] = periodo_.Testo() + QString::number(Tp_Sel(0).value()) +
                                          QString::number(Tp_Sel(1).value()) +
                                          QString::number(Tp_Sel(2).value());
  unload();
}

void MediaSof::annulla() {
  periodo_.Svuota();
  Tp_Sel(0).setValue(1);
  Tp_Sel(1).setValue(1);
  Tp_Sel(2).setValue(0);
  arrays_.Selezioni_Stampa[Indice_Area] = Export_Non_Impostato;
  unload();
}

}  // namespace prints::staff
