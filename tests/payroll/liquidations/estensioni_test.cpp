#include "prova_liquidazioni.h"

#include "support/cartella_openpyxl.h"

namespace prova_liquidazioni {

using payroll::liquidations::Esito_Riga;

class EstensioniLiquidazioni : public ProvaLiquidazioni {
 protected:
  QVSTEXLI& marzo(const QString& modo, Estensioni_QVSTEXLI estensioni) {
    QVSTEXLI& f = apri(modo, std::move(estensioni));
    f.dstampa(1).setValue(true);
    f.Da_Mese_Sel.setListIndex(2);
    f.Sposta_Su_Mese.setListIndex(2);
    if (modo != QLatin1String("X")) {
      f.A_Mese_Sel.setListIndex(2);
    }
    f.Cod_In.setText(QStringLiteral("ROSSI"));
    f.Cod_Fi.setText(QStringLiteral("ROSSINI"));
    f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
    return f;
  }
};

// Mode "X": the SIDI file is opened at the first summary taken, gets the amounts of the general
// section in the layout's order, and is closed and registered at the end (registered only without
// Simulazione).
TEST_F(EstensioniLiquidazioni, FileSidiDelModoX) {
  QStringList passi;
  Estensioni_QVSTEXLI e;
  int riga = 0;
  e.Tipo_Sidi = [&](QVSTEXLI& f) {
    ++riga;
    // The second summary is dropped; the hook gives the type and its description.
    if (riga == 2) return Esito_Riga::Scarta;
    f.Stato.Tipo_Liq_Sidi = QStringLiteral("1");
    f.Stato.Des_Liq_Sidi = f.Descrizione_Tipo_Sidi(f.Stato.Tipo_Liq_Sidi);
    return Esito_Riga::Prendi;
  };
  e.File_Sidi = [&](QVSTEXLI&, int tipo, const QString& dipendente, const QString&, const QString&) {
    passi << QStringLiteral("file %1 %2").arg(tipo).arg(dipendente);
    return true;
  };
  e.Importo_Sidi = [&](QVSTEXLI&, const QString& gruppo, const QString& codice, const QString& importo,
                       const QString& avviso) {
    EXPECT_FALSE(importo.isEmpty());
    EXPECT_TRUE(avviso.startsWith(QStringLiteral("Attenzione Il <")));
    passi << gruppo + QLatin1Char(' ') + codice;
  };
  e.Registra_File_Sidi = [&](QVSTEXLI&) { passi << QStringLiteral("registro"); };
  e.Stampa_Totali = [&](QVSTEXLI&, QString&) { passi << QStringLiteral("totali"); };
  e.Stampa_Fine_Pagina = [&](QVSTEXLI&) { passi << QStringLiteral("fine"); };
  QVSTEXLI& f = marzo(QStringLiteral("X"), e);
  f.Simulazione.setValue(0);
  f.CmdOk.click();
  const QStringList tutte = righe(pagineVideo());
  ASSERT_GE(passi.size(), 3);
  EXPECT_TRUE(passi.first().startsWith(QStringLiteral("file 1 ")));
  // The layout 0001132321 25: gross, net paid, net tax, union withholdings.
  EXPECT_EQ(passi.mid(1, 4), QStringList({QStringLiteral("LD 0000"), QStringLiteral("NT 0000"),
                                          QStringLiteral("ER 0004"), QStringLiteral("SI 0000")}));
  EXPECT_EQ(passi.mid(passi.size() - 4), QStringList({QStringLiteral("file 3 "), QStringLiteral("registro"),
                                                      QStringLiteral("totali"), QStringLiteral("fine")}));
  // The compensation-type line shows the type's description.
  EXPECT_TRUE(tutte.join(QLatin1Char('\n')).contains(QStringLiteral("STIPENDIO + TREDICESIMA + FERIE")));
  EXPECT_TRUE(host().messages().empty());

  // With Simulazione nothing is registered; a file run gets no totals and no closing page.
  passi.clear();
  riga = 0;
  QVSTEXLI& g = marzo(QStringLiteral("X"), e);
  g.dstampa(2).setValue(true);
  host().answerSaveFile(prova.cartella() + QStringLiteral("/x.txt"));
  g.CmdOk.click();
  EXPECT_FALSE(passi.contains(QStringLiteral("registro")));
  EXPECT_FALSE(passi.contains(QStringLiteral("totali")));
  EXPECT_TRUE(passi.contains(QStringLiteral("file 3 ")));
}

TEST_F(EstensioniLiquidazioni, FineAnticipataDelModoX) {
  QStringList passi;
  Estensioni_QVSTEXLI e;
  e.Tipo_Sidi = [&](QVSTEXLI& f) { return f.Stato.PrRiga == 1 ? Esito_Riga::Termina : Esito_Riga::Prendi; };
  e.File_Sidi = [&](QVSTEXLI&, int tipo, const QString&, const QString&, const QString&) {
    passi << QString::number(tipo);
    return true;
  };
  QVSTEXLI& f = marzo(QStringLiteral("X"), e);
  f.CmdOk.click();
  pagineVideo();
  // One summary taken, then the end: the file is closed as after the last row.
  EXPECT_EQ(passi, QStringList({QStringLiteral("1"), QStringLiteral("3")}));
}

TEST_F(EstensioniLiquidazioni, FileSptDelModoP) {
  QStringList passi;
  Estensioni_QVSTEXLI e;
  e.File_Spt = [&](QVSTEXLI& f, const QString& comando, const QString&) {
    passi << comando;
    if (comando == QLatin1String("APF")) {
      EXPECT_EQ(f.Stato.PrRiga, 1);
    }
  };
  // The withholding section puts an amount in slot 11 for the first summary only.
  e.Sezione_Ritenute = [&](QVSTEXLI& f, QString&) {
    if (f.Stato.PrRiga == 1) f.Stato.Importi_Spt[11] = 10.0;
    f.Stato.Importi_Spt[30] = 99.0;
  };
  QVSTEXLI& f = marzo(QStringLiteral("P"), e);
  // Without the taxable amount and the net tax, which the general section puts in slots 23 and 24.
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("0001");
  f.CmdOk.click();
  pagineVideo();
  ASSERT_GE(passi.size(), 4);
  EXPECT_EQ(passi, QStringList({QStringLiteral("APF"), QStringLiteral("APD"), QStringLiteral("RIT"),
                                QStringLiteral("END")}));
}

TEST_F(EstensioniLiquidazioni, ModelloMPerGruppiEMesi) {
  QStringList passi;
  Estensioni_QVSTEXLI e;
  e.Intestazione_Mod_M = [](QVSTEXLI& f) {
    f.Stato.Righe_Intestazione[5] = QString(132, QLatin1Char('-'));
    f.Intestazione_Comune();
  };
  e.Aggiorna_Progressivi_Mod_M = [&](QVSTEXLI& f, int slot) {
    // As the figures do: a summary counted in its group, its net pay in its type's month.
    f.Stato.Progressivi_Mod_M[1][9] += 1;
    f.Stato.Progressivi_Mod_M[1][3] += 1;
    f.Stato.Progressivi_Mod_M[std::size_t(slot)][4] += 1;
    passi << QStringLiteral("slot %1").arg(slot);
  };
  e.Riga_Mod_M = [&](QVSTEXLI&, const QString& chiave, QString& riga) {
    passi << QStringLiteral("gruppo ") + chiave;
    riga += chiave;
  };
  e.Riga_C_Modm = [&](QVSTEXLI&, int contatore, const QString& annoMese) {
    passi << QStringLiteral("mese %1 %2").arg(contatore).arg(annoMese);
  };
  QVSTEXLI& f = apri(QStringLiteral("M"), e);
  f.dstampa(1).setValue(true);
  f.Cod_In.setText(QStringLiteral("ROSSI MARIO"));
  f.Cod_Fi.setText(QStringLiteral("ROSSI MARIO"));
  f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
  f.Da_Mese_Sel.setListIndex(1);
  f.A_Mese_Sel.setListIndex(2);
  f.CmdOk.click();
  const QStringList tutte = righe(pagineVideo());
  // ROSSI in February (structure 1) and March (structures 1 and 4): three groups, two months.
  const QStringList gruppi = passi.filter(QStringLiteral("gruppo "));
  const QStringList mesi = passi.filter(QStringLiteral("mese "));
  ASSERT_EQ(gruppi.size(), 3) << passi.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(gruppi.at(0).startsWith(QStringLiteral("gruppo 202402")));
  EXPECT_EQ(mesi, QStringList({QStringLiteral("mese 1 2024-02"), QStringLiteral("mese 2 2024-03")}));
  EXPECT_TRUE(passi.contains(QStringLiteral("slot 3")));
  EXPECT_TRUE(passi.contains(QStringLiteral("slot 6")));
  EXPECT_TRUE(
      tutte.join(QLatin1Char('\n'))
          .contains(QStringLiteral("PROSPETTO DELLE SPESE PER IL PERSONALE MOD.M - Es.Fin. 2024 Da Mese "
                                   "di: FEBBRAIO A Mese di: MARZO")));
}

// Layouts given to the run reach the detail sections: the first one that holds codes prints.
TEST_F(EstensioniLiquidazioni, SezioniDiDettaglioDaiTracciati) {
  QStringList passi;
  Estensioni_QVSTEXLI e;
  e.Parziali.Riga = [&](QVSTEXLI&, QString&) { passi << QStringLiteral("parziali"); };
  e.Periodi.Riga = [&](QVSTEXLI& f, QString& riga) {
    passi << QStringLiteral("periodi");
    f.Stampa_Ordina(1, riga);
  };
  e.Tfr.Riga = [&](QVSTEXLI& f, QString& riga) {
    passi << QStringLiteral("tfr");
    f.Stampa_Ordina(1, riga);
  };
  QVSTEXLI& f = marzo(QStringLiteral("X"), e);
  f.Arrays.Campi_In_Stampa[4] = QStringLiteral("00");
  f.Arrays.Campi_In_Stampa[5] = QStringLiteral("00");
  f.CmdOk.click();
  pagineVideo();
  ASSERT_FALSE(passi.isEmpty());
  EXPECT_EQ(passi.filter(QStringLiteral("periodi")).size(), passi.size());
  passi.clear();
  QVSTEXLI& g = marzo(QStringLiteral("X"), e);
  g.Arrays.Campi_In_Stampa[5] = QStringLiteral("0010");
  g.CmdOk.click();
  const QStringList tutte = righe(pagineVideo());
  ASSERT_FALSE(passi.isEmpty());
  EXPECT_EQ(passi.filter(QStringLiteral("tfr")).size(), passi.size());
  EXPECT_TRUE(tutte.join(QLatin1Char('\n')).contains(QStringLiteral("|Me|Stipendio |")));
}

}  // namespace prova_liquidazioni

namespace prova_liquidazioni {

// To "File Excel" the compensation-type line puts the SIDI type's description under the gross
// amount: a label of its own, the amounts of the column numbers still.
TEST_F(EstensioniLiquidazioni, NellaCartellaIlLordoRestaUnNumeroSottoLaDescrizioneSidi) {
  Estensioni_QVSTEXLI e;
  e.Tipo_Sidi = [](QVSTEXLI& f) {
    f.Stato.Tipo_Liq_Sidi = QStringLiteral("1");
    f.Stato.Des_Liq_Sidi = f.Descrizione_Tipo_Sidi(f.Stato.Tipo_Liq_Sidi);
    return Esito_Riga::Prendi;
  };
  e.File_Sidi = [](QVSTEXLI&, int, const QString&, const QString&, const QString&) { return true; };
  QVSTEXLI& f = marzo(QStringLiteral("X"), e);
  f.dstampa(2).setValue(true);
  ASSERT_EQ(f.Br, QStringLiteral("\t"));
  const QString xlsx = prova.cartella() + QStringLiteral("/liquidazioni.xlsx");
  host().answerSaveFile(xlsx);
  f.CmdOk.click();
  QString errore;
  const std::optional<support::Foglio_Openpyxl> foglio = support::leggiConOpenpyxl(xlsx, &errore);
  ASSERT_TRUE(foglio) << "python3-openpyxl: " << errore.toStdString();
  const int lordo = foglio->colonna(1, QStringLiteral("Lordo"));
  ASSERT_GT(lordo, 0);
  int importi = 0;
  bool descrizione = false;
  for (auto r = foglio->righe.cbegin(); r != foglio->righe.cend(); ++r) {
    const support::Cella_Openpyxl* cella = foglio->cella(r.key(), lordo);
    if (r.key() == 1 || cella == nullptr) continue;
    if (cella->valore == QStringLiteral("STIPENDIO + TREDICESIMA + FERIE")) {
      descrizione = true;
      continue;
    }
    EXPECT_EQ(cella->tipo, QLatin1Char('n')) << r.key() << " " << cella->valore.toStdString();
    ++importi;
  }
  EXPECT_TRUE(descrizione);
  EXPECT_GT(importi, 0);
  EXPECT_EQ(foglio->tipi(1) - QSet<QChar>{QLatin1Char('n')}, QSet<QChar>{});
}

}  // namespace prova_liquidazioni
