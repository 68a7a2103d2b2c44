#include "prints/students/eventi_alunni.h"

#include "prints/students/qvalstal.h"
#include "shell/numeri.h"
#include "shell/tasti.h"

namespace prints::students {

namespace {

// The next field of a definition: the text before the next bar, trimmed, and the rest after it.
// A text without a bar gives an empty field and stays as it is.
QString prossimoCampo(QString& testo) {
  const qsizetype barra = testo.indexOf(QLatin1Char('|'));
  if (barra < 0) return QString();
  const QString campo = testo.left(barra).trimmed();
  testo = testo.mid(barra + 1);
  return campo;
}

void scegliModello(QVALSTAL& f, const QString& modello) {
  for (int i = 1; i < f.Lista_Img.listCount(); ++i) {
    const QString voce = f.Lista_Img.list(i);
    if (voce.compare(modello, Qt::CaseInsensitive) != 0) continue;
    if (f.Lista_Img.listIndex() == i) {
      // Already chosen: what its Click would copy is copied here.
      f.Nome_Testo.setText(voce);
      f.Arrays.Campi_In_Stampa[0] = voce;
    } else {
      f.Lista_Img.setListIndex(i);
    }
    f.Nome_Testo.setText(modello);
    const bool rtf = voce.right(3).compare(QLatin1String("RTF"), Qt::CaseInsensitive) == 0;
    f.Frm_Direzione.setVisible(!rtf);
    f.Frm_Stampante.setVisible(!rtf);
    return;
  }
}

}  // namespace

void Passa_A_Form_La_Selezione(QVALSTAL& f, int indice) {
  if (indice < 0 || indice >= int(f.Arrays.Stampe_Salvate.size())) return;
  output::Array_Stampa& a = f.Arrays;
  a.Caricamento_In_Corso = 1;
  for (const int i : f.Da_Anagrafico.indexes()) f.Da_Anagrafico(i).setValue(0);

  QString testo = a.Stampe_Salvate[std::size_t(indice)].mid(1);
  if (!testo.trimmed().isEmpty()) {
    // A description without its closing bar is the whole definition.
    const qsizetype barra = testo.indexOf(QLatin1Char('|'));
    f.Intesta_Stampa.setText(barra < 0 ? testo : testo.left(barra));
    testo = barra < 0 ? QString() : testo.mid(barra + 1);
    for (std::size_t k = 0; k < 5; ++k) a.Campi_Selezionati[k] = prossimoCampo(testo);

    if (f.Modo_Esecuzione != Modo_Documenti) {
      const int separatore = int(shell::Valore_Iniziale(testo.left(1)));
      f.Riga_Sep.setValue(separatore == 1 ? 1 : 0);
      for (std::size_t k = 0; k < 5; ++k) {
        a.Campi_In_Stampa[k] = a.Campi_Selezionati[k];
        if (k > 0)
          f.Vis_Sel(int(k) - 1)
              .setText(a.Campi_Selezionati[k].isEmpty() ? QStringLiteral("No") : QStringLiteral("Si"));
      }
      const QString& anagrafico = a.Campi_Selezionati[Area_Anagrafico];
      for (qsizetype p = 0; p + 1 < anagrafico.size(); p += 2) {
        bool numerico = false;
        const int codice = anagrafico.mid(p, 2).toInt(&numerico);
        // A code without a box of its own is not shown; it stays in the list.
        if (!numerico || !f.Da_Anagrafico.contains(codice)) continue;
        f.Da_Anagrafico(codice).setValue(1);
        if (codice >= 24 && codice <= 27) f.LR(codice - 24).setEnabled(true);
      }
    } else {
      scegliModello(f, a.Campi_Selezionati[0]);
    }
  }
  a.Caricamento_In_Corso = 0;
}

void Collega_Eventi(QVALSTAL& f) {
  f.Sez.onGotFocus = [&f] { f.setStatusText(QStringLiteral("Sezione del corso frequentato dall'allievo")); };
  f.Sez.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  f.Sez.onLostFocus = [&f] {
    f.Sez.setText(f.Sez.text().trimmed().toUpper());
    f.setStatusText(QString());
  };
  f.Solo_Materie_Con_Debito.onClick = [&f] {
    if (f.Solo_Materie_Con_Debito.isTicked()) {
      f.Anno_Deb1.setEnabled(true);
      return;
    }
    f.Anno_Deb1.setText(QString());
    f.Anno_Deb2.setText(QString());
    f.Anno_Deb1.setEnabled(false);
  };
  f.Sost_Campi.onClick = [&f] { f.Pilota.setValue(f.Sost_Campi.isTicked() ? 1 : 0); };
  f.St_Note.onClick = [&f] { f.Altri_Dati5.setEnabled(f.St_Note.isTicked()); };
}

}  // namespace prints::students
