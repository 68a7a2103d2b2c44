// The inventory window itself: its lists, the file output, and the maintenance jobs driven through
// hooks that stand in for the inventory maintenance library (counters and end messages).

#include "platform/db/connessione.h"
#include "platform/forms/long_work.h"
#include "prova_inventario.h"
#include "shell/messaggi.h"
#include "support/cartella_openpyxl.h"

#include <map>

namespace prova_inventario {

using inventory::Estensioni_QVMASTIN;
using inventory::Lavoro_Inventario;
using inventory::Stato_Rivalutazioni;

class FinestraInventario : public ProvaInventario {};

TEST_F(FinestraInventario, LeListeDellaScuolaScelta) {
  QVMASTIN& f = apriScuola(QStringLiteral("0002"));
  // Only the inventoriable categories listed in the printed list; the current inventory chosen.
  EXPECT_EQ(voci(f.Cat_Sel), (QStringList{QString(), QStringLiteral("1-Mobili e arredi"),
                                          QStringLiteral("10-Macchine d'ufficio"),
                                          QStringLiteral("2-Materiale informatico")}));
  EXPECT_EQ(voci(f.Ubicazione_Sel),
            (QStringList{QString(), QStringLiteral("Presidenza-  3"), QStringLiteral("Laboratorio-  8"),
                         QStringLiteral("Palestra-120"), QStringLiteral("Aula magna-245")}));
  EXPECT_EQ(f.Inv_Sel(0).text(), QStringLiteral("02 - Laboratori"));
  EXPECT_EQ(f.Inv_Sel(0).listCount(), 10);
  EXPECT_EQ(f.Inv_Sel(0).list(9), QStringLiteral("10 - "));
  EXPECT_EQ(f.Dt_Rinnovo, QStringLiteral("31/12/2022"));
  // A school whose current inventory is 0: none chosen.
  scegliScuola(f, QStringLiteral("0003"));
  EXPECT_EQ(f.Inv_Sel(0).listIndex(), -1);
  host().closeForm(f);

  // The place filter of the settings, in any case.
  platform::ini::writeString(fileIniCondiviso(), prints::inventory::Sezione_Lunghezze_Inventario(),
                             prints::inventory::Chiave_Filtro_Ubicazione_Inventario,
                             QStringLiteral("sede centrale"));
  QVMASTIN& g = apriScuola(QStringLiteral("0002"));
  EXPECT_EQ(voci(g.Ubicazione_Sel),
            (QStringList{QString(), QStringLiteral("Presidenza-  3"), QStringLiteral("Aula magna-245")}));
  EXPECT_EQ(platform::ini::readString(fileIniCondiviso(), prints::inventory::Sezione_Lunghezze_Inventario(),
                                      prints::inventory::Chiave_Filtro_Anno_Su_Data),
            QStringLiteral("Si"));
}

TEST_F(FinestraInventario, IlFileHaITitoliUnaVoltaESenzaRiepilogo) {
  QVMASTIN& f = apriScuola(QStringLiteral("0001"));
  EXPECT_TRUE(f.dstampa(2).click());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("9"));
  EXPECT_TRUE(f.Sep_Campo.focus());
  f.Sep_Campo.setText(QStringLiteral("124"));
  EXPECT_TRUE(f.Anno_Sel.focus());
  EXPECT_EQ(f.Br, QStringLiteral("|"));
  const QString percorso = prova.cartella() + QStringLiteral("/inventario.txt");
  host().answerSaveFile(percorso);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  EXPECT_TRUE(f.CmdOk.click());
  ASSERT_FALSE(host().saveDialogs().empty());
  EXPECT_TRUE(host().saveDialogs().back().fileName.endsWith(QLatin1String("Stampa_Inventario_20250115.txt")))
      << host().saveDialogs().back().fileName.toStdString();
  QFile file(percorso);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList righe =
      QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  const int beni = valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND "
                                         "fs_inv_quale = '01' AND fs_inv_carscar = 'E'"))
                       .toInt();
  ASSERT_EQ(righe.size(), beni + 1);
  EXPECT_TRUE(righe[0].startsWith(QLatin1String("Progr|N.ro |DT Carico |"))) << righe[0].toStdString();
  EXPECT_TRUE(righe[1].startsWith(QLatin1String("    1|    1|"))) << righe[1].toStdString();
  // No padding on a file: a line ends with the separator after its last cell.
  EXPECT_TRUE(righe[1].endsWith(QLatin1String("|")) && !righe[1].endsWith(QLatin1String(" |")));
}

// With TAB the file becomes the workbook the office opens: the titles, every column as wide as the
// print lays it out, the load date a date wide enough to show, one kind per column.
TEST_F(FinestraInventario, LaCartellaMostraOgniDataEUnTipoPerColonna) {
  QVMASTIN& f = apriScuola(QStringLiteral("0001"));
  EXPECT_TRUE(f.dstampa(2).click());
  EXPECT_EQ(f.Br, QStringLiteral("\t"));
  const QString percorso = prova.cartella() + QStringLiteral("/inventario.xlsx");
  host().answerSaveFile(percorso);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  EXPECT_TRUE(f.CmdOk.click());
  QString errore;
  const std::optional<support::Foglio_Openpyxl> foglio = support::leggiConOpenpyxl(percorso, &errore);
  ASSERT_TRUE(foglio) << "python3-openpyxl: " << errore.toStdString();
  EXPECT_EQ(support::problemiColonne(*foglio), QStringList());
  const int carico = foglio->colonna(1, QStringLiteral("DT Carico"));
  ASSERT_GT(carico, 0);
  EXPECT_EQ(foglio->tipi(carico), QSet<QChar>{QLatin1Char('d')});
  EXPECT_GE(foglio->larghezze.value(carico), 10);
  EXPECT_EQ(foglio->tipi(foglio->colonna(1, QStringLiteral("Progr"))), QSet<QChar>{QLatin1Char('n')});
  const int beni = valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND "
                                         "fs_inv_quale = '01' AND fs_inv_carscar = 'E'"))
                       .toInt();
  EXPECT_EQ(foglio->righe.size(), beni + 1);
}

// Hooks that record what the driver asked of them.
struct Manutenzione {
  std::map<QString, long> contatori;
  long ultimo = 0;
  int trattati = 0;
  bool azzeramentoFallisce = false;
  // The run ends given up at another workstation's lock, or stopped by "Interrompi", after storing
  // `trattati` items.
  bool inUso = false;
  bool interrompe = false;
  QStringList nonTrattati;
  QStringList chiamate;

  Estensioni_QVMASTIN estensioni(platform::Ambiente& ambiente) {
    Estensioni_QVMASTIN e;
    e.Duplica_Genera_Inventario = [this](QVMASTIN& f, long& Ultimo) {
      chiamate << QStringLiteral("copia %1").arg(Ultimo);
      Ultimo = ultimo;
      f.PrRiga = trattati;
      f.Beni_Non_Trattati = nonTrattati;
      if (interrompe) platform::long_work::requestStop(f.host());
      if (inUso) throw platform::db::DatabaseInUse();
    };
    e.Rimuovi_Inventario = [this, &ambiente](QVMASTIN& f) {
      ambiente.connessione().execute(
          QStringLiteral("DELETE FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = ?"),
          {f.Cod_Scuola[0], f.Cod_Inventario[0]});
      f.PrRiga = 1;
    };
    e.Importa_Inventario = [](QVMASTIN&, const QString&, long&) {};
    e.Esporta_Inventario = [](QVMASTIN&, const QString&) {};
    e.Verifica_Esistenza_file = [](QVMASTIN&, const QString&, int& Fine) { Fine = 0; };
    e.R_W_Contatore = [this](QVMASTIN&, int Modo, const QString& Scuola, const QString& Id, long& Numero) {
      const QString chiave = Scuola + QLatin1Char('/') + Id;
      if (Modo == 0) {
        Numero = contatori.count(chiave) ? contatori[chiave] : Numero;
        return;
      }
      if (azzeramentoFallisce) throw platform::Errore(platform::codici::ErroreGenerico);
      contatori[chiave] = Numero;
    };
    e.Verifica_Tb_mag_riv_brondal = [](QVMASTIN&) { return Stato_Rivalutazioni::Vuota; };
    return e;
  }
};

TEST_F(FinestraInventario, UnLavoroSenzaIlSuoAggancioStaSpento) {
  QVMASTIN& f = apri();
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(f.Tipo_Lav(k).enabled()) << k;
  Manutenzione m;
  QVMASTIN& g = apri(m.estensioni(ambiente()));
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(g.Tipo_Lav(k).enabled()) << k;
}

// "Duplica" and "Genera" leave the destination's counter to the run, which keeps it inside each of
// its chunks (see the maintenance tests): the window neither reads nor writes it.
TEST_F(FinestraInventario, CopiaEGeneraLascianoIlContatoreAllaCorsa) {
  for (const int lavoro : {1, 3}) {
    Manutenzione m;
    m.contatori[QStringLiteral("0002/tb_mag_inv_01")] = 30;
    m.ultimo = 42;
    m.trattati = 12;
    QVMASTIN& f = apri(m.estensioni(ambiente()));
    scegliScuola(f, QStringLiteral("0001"));
    EXPECT_TRUE(f.Tipo_Lav(lavoro).click()) << lavoro;
    scegli(f.Scuola_Sel(1), QStringLiteral("0002"));
    scegli(f.Inv_Sel(1), QStringLiteral("01"));
    if (lavoro == 3) {
      EXPECT_EQ(f.Tp_sce.listIndex(), 1);
      host().answerMessage(mb::Yes,
                           QStringLiteral("I BENI VERRANNO GENERATI CON LA DATA DI CARICO ORIGINALE."));
      host().answerMessage(mb::Yes, QStringLiteral("mantenendo sui beni la data di Carico Originale ?"));
    } else {
      host().answerMessage(mb::Yes, QStringLiteral("Duplica L'inventario su una nuova struttura."));
    }
    host().answerMessage(
        mb::Ok,
        QStringLiteral("Operazione Terminata con Successo.Sono stati trattati n. 12 Numeri di inventario"));
    EXPECT_TRUE(f.CmdOk.click()) << lavoro;
    EXPECT_EQ(m.contatori[QStringLiteral("0002/tb_mag_inv_01")], 30) << lavoro;
    EXPECT_EQ(m.chiamate, QStringList{QStringLiteral("copia 0")}) << lavoro;
    host().closeForm(f);
  }
}

// A run that left items out says how many and which, never a plain success.
TEST_F(FinestraInventario, UnaCorsaCheLasciaBeniNonDiceSuccesso) {
  Manutenzione m;
  m.trattati = 12;
  m.nonTrattati = {QStringLiteral("7"), QStringLiteral("9")};
  QVMASTIN& f = apri(m.estensioni(ambiente()));
  scegliScuola(f, QStringLiteral("0001"));
  EXPECT_TRUE(f.Tipo_Lav(1).click());
  scegli(f.Scuola_Sel(1), QStringLiteral("0002"));
  scegli(f.Inv_Sel(1), QStringLiteral("01"));
  host().answerMessage(mb::Yes, QStringLiteral("Duplica L'inventario su una nuova struttura."));
  host().answerMessage(mb::Ok, QStringLiteral("Non sono stati trattati per errore n. 2 beni: N.ro 7, 9"));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().messageTexts().constLast().startsWith(
      QStringLiteral("Operazione Terminata con errori. Sono stati trattati n. 12 Numeri di inventario.")));
  for (const auto& messaggio : host().messageTexts())
    EXPECT_FALSE(messaggio.contains(QStringLiteral("con Successo"))) << messaggio.toStdString();
  host().closeForm(f);
}

// A run given up at the lock box, or stopped by the person, ends with its own message saying how
// many items it stored and that the others were not, titled with the window's caption.
TEST_F(FinestraInventario, UnaCorsaFermataDiceQuantoHaScritto) {
  const QString resto = QStringLiteral(
      "L'inventario di destinazione contiene solo i beni trattati: gli altri non sono stati trattati.");
  const struct {
    const char* nome;
    bool inUso, interrompe;
    int trattati;
    QString fine;
  } casi[] = {
      {"al blocco", true, false, 17,
       QStringLiteral("Operazione Interrotta. Sono stati trattati n. 17 Numeri di inventario.") +
           shell::ACapo + resto},
      {"interrompi", false, true, 500,
       QStringLiteral("Operazione Interrotta. Sono stati trattati n. 500 Numeri di inventario.") +
           shell::ACapo + resto},
      {"al blocco, nulla", true, false, 0,
       QStringLiteral("Operazione Interrotta. Nessuna scrittura è stata eseguita.")},
  };
  for (const auto& c : casi) {
    Manutenzione m;
    m.trattati = c.trattati;
    m.inUso = c.inUso;
    m.interrompe = c.interrompe;
    QVMASTIN& f = apri(m.estensioni(ambiente()));
    scegliScuola(f, QStringLiteral("0001"));
    EXPECT_TRUE(f.Tipo_Lav(1).click());
    scegli(f.Scuola_Sel(1), QStringLiteral("0002"));
    scegli(f.Inv_Sel(1), QStringLiteral("01"));
    host().answerMessage(mb::Yes, QStringLiteral("Duplica L'inventario su una nuova struttura."));
    host().answerMessage(mb::Ok, QStringLiteral("Operazione Interrotta."));
    EXPECT_TRUE(f.CmdOk.click()) << c.nome;
    ASSERT_FALSE(host().messages().empty());
    EXPECT_EQ(host().messages().back().text, c.fine) << c.nome;
    EXPECT_EQ(host().messages().back().title, f.caption()) << c.nome;
    for (const auto& messaggio : host().messageTexts())
      EXPECT_FALSE(messaggio.contains(QStringLiteral("con Successo"))) << c.nome;
    host().closeForm(f);
  }
}

TEST_F(FinestraInventario, RimuoviEAzzeramentoStannoInsieme) {
  const QString beni =
      QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = '02'");
  const int prima = valore(beni).toInt();
  ASSERT_GT(prima, 0);
  for (const bool fallisce : {true, false}) {
    Manutenzione m;
    m.contatori[QStringLiteral("0001/tb_mag_inv_02")] = 90;
    m.azzeramentoFallisce = fallisce;
    QVMASTIN& f = apri(m.estensioni(ambiente()));
    scegliScuola(f, QStringLiteral("0001"));
    EXPECT_TRUE(f.Tipo_Lav(2).click());
    scegli(f.Inv_Sel(0), QStringLiteral("02"));
    host().answerMessage(mb::Yes, QStringLiteral("Rimuove completamente l'inventario Selezionato."));
    if (fallisce) {
      host().answerMessage(mb::Ok, QStringLiteral("Tasto_CmdOk"));
      host().answerMessage(mb::Ok,
                           QStringLiteral("Operazione Terminata. Le selezioni impostate non hanno generato"));
    } else {
      host().answerMessage(mb::Ok, QStringLiteral("Operazione Terminata con Successo."));
    }
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_EQ(valore(beni).toInt(), fallisce ? prima : 0) << fallisce;
    EXPECT_EQ(m.contatori[QStringLiteral("0001/tb_mag_inv_02")], fallisce ? 90 : 0) << fallisce;
    host().closeForm(f);
  }
}

TEST_F(FinestraInventario, IControlliDeiLavoriDiManutenzione) {
  Manutenzione m;
  QVMASTIN& f = apri(m.estensioni(ambiente()));
  scegliScuola(f, QStringLiteral("0001"));
  // Genera from the revaluation with an empty table: refused before any question.
  EXPECT_TRUE(f.Tipo_Lav(3).click());
  EXPECT_TRUE(f.Da_Riv.click());
  host().answerMessage(mb::Ok,
                       QStringLiteral("Impossibile proseguire. La Tabella delle Rivalutazioni è vuota"));
  EXPECT_TRUE(f.CmdOk.click());
  // Duplica without destination: the question first, then the check.
  EXPECT_TRUE(f.Tipo_Lav(1).click());
  host().answerMessage(mb::Yes, QStringLiteral("Duplica"));
  host().answerMessage(
      mb::Ok,
      QStringLiteral("E' necessario indicare la Scuola e l'Inventario di  di Origine e di Destinazione"));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(m.chiamate.isEmpty());
  // Esporta proposes the file of the inventory chosen; a typed name is kept.
  EXPECT_TRUE(f.Tipo_Lav(5).click());
  EXPECT_EQ(f.Tp_Tra.text(), QStringLiteral("2"));
  EXPECT_TRUE(f.File_Origine.focus());
  EXPECT_EQ(f.File_Origine.text(), QStringLiteral("C:\\VOVED\\Documenti\\Inv_01.TXT"));
  f.File_Origine.setText(QStringLiteral("mio.txt"));
  scegli(f.Inv_Sel(0), QStringLiteral("02"));
  EXPECT_TRUE(f.File_Origine.focus());
  EXPECT_EQ(f.File_Origine.text(), QStringLiteral("mio.txt"));
}

// Without a comparison sign the cost box means nothing: it is emptied and the Tab key passes it by;
// with a sign it is back in the tab order.
TEST_F(FinestraInventario, IlCostoEntraEdEsceDalGiroDelTab) {
  QVMASTIN& f = apriScuola(QStringLiteral("0002"));
  struct Caso {
    const char* segno;
    bool nelGiro;
    const char* costo;
  };
  const Caso casi[] = {{"", false, ""}, {" < ", true, "500"}, {"", false, ""}, {"=>", true, "500"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.segno);
    f.Costo.setText(QStringLiteral("500"));
    ASSERT_TRUE(f.Segno.focus());
    f.Segno.setText(QString::fromLatin1(c.segno));
    ASSERT_TRUE(f.Da_N.focus());
    EXPECT_EQ(f.Costo.tabStop(), c.nelGiro);
    EXPECT_EQ(f.Costo.text(), QString::fromLatin1(c.costo));
  }
  // A click still reaches it.
  EXPECT_TRUE(f.Costo.focus());
}

}  // namespace prova_inventario
