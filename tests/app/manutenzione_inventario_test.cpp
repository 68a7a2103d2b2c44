// The five maintenance jobs through the inventory window, with the hooks the program gives it.

#include "app/estensioni_manutenzione.h"
#include "prints/inventory/finestra/prova_inventario.h"
#include "shell/messaggi.h"

#include <QFile>

namespace {

using namespace prova_inventario;

// Opens the inventory window with the maintenance hooks installed and checks the results in the
// database and in the exported file.
class FinestraManutenzione : public ProvaInventario {
 protected:
  // The check on the revaluation table is replaced after the maintenance hooks are added, so this
  // fixed answer is the one that stays. It reports rows whatever the database holds. The hooks are
  // moved into the window, so they must be complete before apri().
  QVMASTIN& apriConLavori() {
    inventory::Estensioni_QVMASTIN e;
    inventory::manutenzione::Aggiungi_Estensioni_Manutenzione(e, ambiente());
    e.Verifica_Tb_mag_riv_brondal = [](QVMASTIN&) { return inventory::Stato_Rivalutazioni::Con_Righe; };
    return apri(std::move(e));
  }
  // The condition is pasted into the SQL as it is, so the caller writes the quotes. It counts over
  // all schools and inventories unless the condition names them.
  int conta(const QString& where) {
    return valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE ") + where).toInt();
  }
};

// Index 0 of Tipo_Lav is the print and 1 to 5 are the jobs. The tests below use 5 to export, 4 to
// import, 3 to copy into another inventory and 2 to remove.
TEST_F(FinestraManutenzione, IlProgrammaAccendeICinqueLavori) {
  QVMASTIN& f = apriConLavori();
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(f.Tipo_Lav(k).enabled()) << k;
}

// The export and the import ask before each item when Pilota is ticked: the box is theirs too, the
// print options are not.
TEST_F(FinestraManutenzione, EsportaEImportaPilotati) {
  const QString file = prova.cartella() + QStringLiteral("/Inv_01.TXT");
  QVMASTIN& f = apriConLavori();
  scegliScuola(f, QStringLiteral("0001"));
  scegli(f.Inv_Sel(0), QStringLiteral("01"));
  // The starting state under the print, so that the false expected in the loop is a change made by
  // choosing the job.
  EXPECT_TRUE(f.Copie.isAvailable());
  for (const int lavoro : {5, 4}) {
    SCOPED_TRACE(lavoro);
    EXPECT_TRUE(f.Tipo_Lav(lavoro).click());
    EXPECT_TRUE(f.Pilota.isAvailable());
    EXPECT_FALSE(f.Copie.isAvailable());
    EXPECT_FALSE(f.Riga_Sep.isAvailable());
    EXPECT_FALSE(f.St_Riepilogo.isAvailable());
  }
  // The loop ended on the import, so the export has to be chosen again.
  EXPECT_TRUE(f.Tipo_Lav(5).click());
  EXPECT_EQ(f.Pilota.caption(), QStringLiteral("Esporta Beni a scelta"));
  EXPECT_TRUE(f.Pilota.click());
  ASSERT_TRUE(f.Pilota.isTicked());
  f.File_Origine.setText(file);
  // The first item taken, the second ends the job.
  std::vector<QString> domande;
  host().answerMessage(mb::Yes, QStringLiteral("Esporta un inventario su file ASCII."));
  // Takes the boxes that have no scripted text. The question is stored before the size is tested,
  // so the first one sees size 1 and gets Yes, the second sees 2 and gets Cancel. The vector is
  // captured by reference and must outlive the job.
  host().answerAnyMessage([&](const support::ScriptedHost::Message& m) {
    if (m.title != QLatin1String("Generazione Pilotata")) return mb::Ok;
    domande.push_back(m.text);
    return domande.size() == 1 ? mb::Yes : mb::Cancel;
  });
  EXPECT_TRUE(f.CmdOk.click());
  ASSERT_EQ(domande.size(), 2u);
  // The lowest number among the load rows still in stock, which is the one the export is expected
  // to ask about first.
  const QString primo =
      valore(QStringLiteral(
                 "SELECT MIN(fn_inv_num) FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = '01' "
                 "AND fs_inv_carscar = 'E' AND fs_inv_sc_sn = 'N'"))
          .toString();
  EXPECT_TRUE(domande[0].startsWith(QStringLiteral("Esporti il bene seguente:<Inv.n. ( ") + primo +
                                    QStringLiteral(") - ")))
      << domande[0].toStdString();
  QFile esportato(file);
  ASSERT_TRUE(esportato.open(QIODevice::ReadOnly));
  // One line per item and no heading. Cancelling at the second question keeps the item already
  // accepted.
  EXPECT_EQ(esportato.readAll().count('\n'), 1);
  esportato.close();

  // Into an empty inventory of another school, the one line asked for and taken.
  EXPECT_TRUE(f.Tipo_Lav(0).click());
  // School and inventory are chosen under the print and still hold when the import is picked: the
  // count at the end finds the row in 0002/05.
  scegliScuola(f, QStringLiteral("0002"));
  scegli(f.Inv_Sel(0), QStringLiteral("05"));
  EXPECT_TRUE(f.Tipo_Lav(4).click());
  EXPECT_EQ(f.Pilota.caption(), QStringLiteral("Importa Beni a scelta"));
  // The tick has survived the change of job. Another click here would remove it, and the import
  // would no longer be piloted.
  EXPECT_TRUE(f.Pilota.isTicked());
  f.File_Origine.setText(file);
  // The vector still holds the two export questions; without clearing it the size below would be 3
  // and not 1.
  domande.clear();
  host().answerMessage(mb::Yes, QStringLiteral("Importa un inventario esterno da file ASCII."));
  host().answerAnyMessage([&](const support::ScriptedHost::Message& m) {
    if (m.title == QLatin1String("Generazione Pilotata")) domande.push_back(m.text);
    return m.title == QLatin1String("Generazione Pilotata") ? mb::Yes : mb::Ok;
  });
  EXPECT_TRUE(f.CmdOk.click());
  ASSERT_EQ(domande.size(), 1u);
  // The import writes the number right after the bracket, while the export puts a space before it:
  // for number 12, "(12" here and "( 12" there.
  EXPECT_TRUE(domande[0].startsWith(QStringLiteral("Importi il bene seguente:<Inv.n. (") + primo))
      << domande[0].toStdString();
  EXPECT_EQ(conta(QStringLiteral("fs_inv_sc = '0002' AND fs_inv_quale = '05' AND fs_inv_carscar = 'E'")), 1);
  // Back to the print: its options again, the copies as the device allows (a job leaves the preview).
  EXPECT_TRUE(f.Tipo_Lav(0).click());
  EXPECT_EQ(f.Copie.isAvailable(), f.dstampa(0).value());
  EXPECT_TRUE(f.Riga_Sep.isAvailable());
  EXPECT_TRUE(f.St_Riepilogo.isAvailable());
  // The catch-all answers Ok to an error box as well, so a failed job could go unnoticed. Reading
  // back the texts shows that none was raised.
  for (const QString& t : host().messageTexts())
    EXPECT_FALSE(t.startsWith(QStringLiteral("Si è verificato"))) << t.toStdString();
}

TEST_F(FinestraManutenzione, GeneraConScaricoDellOrigine) {
  // Counted before the job, because discharging the source changes the very rows this condition
  // selects.
  const int daCopiare = conta(QStringLiteral("fs_inv_sc = '0001' AND fs_inv_quale = '01' AND fs_inv_carscar = 'E' AND "
                                             "fs_inv_sc_sn = 'N'"));
  // With nothing to copy, the equalities below would hold as 0 = 0 and prove nothing.
  ASSERT_GT(daCopiare, 0);
  QVMASTIN& f = apriConLavori();
  scegliScuola(f, QStringLiteral("0001"));
  scegli(f.Inv_Sel(0), QStringLiteral("01"));
  EXPECT_TRUE(f.Tipo_Lav(3).click());
  // Index 1 of the selectors is the destination, index 0 the source chosen above.
  scegli(f.Scuola_Sel(1), QStringLiteral("0003"));
  scegli(f.Inv_Sel(1), QStringLiteral("03"));
  // For this job the print date becomes the date of taking charge: the confirmation repeats it as
  // typed, and the new rows must hold it as 2025-01-01.
  f.Data_Stampa.setText(QStringLiteral("01/01/2025"));
  EXPECT_TRUE(f.Scarica_Beni.click());
  host().answerMessage(mb::Yes, QStringLiteral("LA DATA DI PRESA IN CARICO DI TUTTI I BENI VERRA' IMPOSTATA AL 01/01/2025"));
  host().answerMessage(mb::Ok, QStringLiteral("Operazione Terminata con Successo.Sono stati trattati n.") +
                                   shell::Str(daCopiare) + QStringLiteral(" Numeri di inventario"));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(conta(QStringLiteral("fs_inv_sc = '0003' AND fs_inv_quale = '03'")), daCopiare);
  EXPECT_EQ(conta(QStringLiteral("fs_inv_sc = '0003' AND fs_inv_quale = '03' AND fd_inv_data <> '2025-01-01'")), 0);
  // No two load rows of one number, and the counter not below the last number given.
  EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM (SELECT fn_inv_num FROM tb_mag_inv WHERE fs_inv_sc = '0003' AND "
                                  "fs_inv_quale = '03' AND fs_inv_carscar = 'E' GROUP BY fn_inv_num HAVING COUNT(*) > 1)"))
                .toInt(),
            0);
  // The counter is kept per school, under the table name followed by the inventory. If the highest
  // number given is 40, a counter of 40 or more passes and 39 fails.
  EXPECT_GE(valore(QStringLiteral("SELECT fs_seq_next FROM tb_mag_seq WHERE fs_seq_sc = '0003' AND fs_seq_id = "
                                  "'tb_mag_inv_03'")).toLongLong(),
            valore(QStringLiteral("SELECT MAX(fn_inv_numa) FROM tb_mag_inv WHERE fs_inv_sc = '0003' AND fs_inv_quale = '03'"))
                .toLongLong());
  // The note is looked for at the end of the description or before further text, with the original
  // wording in front, hence the % on both sides. It must be on as many source rows as were copied.
  EXPECT_EQ(conta(QStringLiteral("fs_inv_sc = '0001' AND fs_inv_quale = '01' AND fs_inv_desc LIKE '% -Passato a Inv.03 con N.ro:%'")),
            daCopiare);
}

TEST_F(FinestraManutenzione, EsportaImportaERimuovi) {
  const int inGiacenza = conta(QStringLiteral("fs_inv_sc = '0001' AND fs_inv_quale = '01' AND fs_inv_carscar = 'E' AND "
                                              "fs_inv_sc_sn = 'N'"));
  const QString file = prova.cartella() + QStringLiteral("/Inv_01.TXT");
  QVMASTIN& f = apriConLavori();
  scegliScuola(f, QStringLiteral("0001"));
  scegli(f.Inv_Sel(0), QStringLiteral("01"));
  EXPECT_TRUE(f.Tipo_Lav(5).click());
  f.File_Origine.setText(file);
  host().answerMessage(mb::Yes, QStringLiteral("Esporta un inventario su file ASCII."));
  // Stays in force for the import and the removal further down, where only the opening
  // confirmation is scripted again.
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  EXPECT_TRUE(f.CmdOk.click());
  QFile esportato(file);
  ASSERT_TRUE(esportato.open(QIODevice::ReadOnly));
  // Without Pilota the whole stock is written, one line for each item counted at the start.
  EXPECT_EQ(esportato.readAll().count('\n'), inGiacenza);
  EXPECT_TRUE(host().messageTexts().contains(QStringLiteral("Operazione Terminata con Successo.Sono stati trattati n.") +
                                             shell::Str(inGiacenza) + QStringLiteral(" Numeri di inventario")));
  // Into an empty inventory of another school.
  EXPECT_TRUE(f.Tipo_Lav(0).click());
  scegliScuola(f, QStringLiteral("0002"));
  scegli(f.Inv_Sel(0), QStringLiteral("05"));
  EXPECT_TRUE(f.Tipo_Lav(4).click());
  f.File_Origine.setText(file);
  host().answerMessage(mb::Yes, QStringLiteral("Importa un inventario esterno da file ASCII."));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(conta(QStringLiteral("fs_inv_sc = '0002' AND fs_inv_quale = '05' AND fs_inv_carscar = 'E'")), inGiacenza);
  EXPECT_GE(valore(QStringLiteral("SELECT fs_seq_next FROM tb_mag_seq WHERE fs_seq_sc = '0002' AND fs_seq_id = "
                                  "'tb_mag_inv_05'")).toLongLong(),
            1);
  // Removed: empty, its counter 0.
  EXPECT_TRUE(f.Tipo_Lav(2).click());
  host().answerMessage(mb::Yes, QStringLiteral("Rimuove completamente l'inventario Selezionato."));
  EXPECT_TRUE(f.CmdOk.click());
  // Unlike the count after the import, this one does not filter on fs_inv_carscar, so rows of any
  // kind left behind would fail it.
  EXPECT_EQ(conta(QStringLiteral("fs_inv_sc = '0002' AND fs_inv_quale = '05'")), 0);
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_seq_next FROM tb_mag_seq WHERE fs_seq_sc = '0002' AND fs_seq_id = "
                                  "'tb_mag_inv_05'")).toLongLong(),
            0);
  for (const QString& t : host().messageTexts())
    EXPECT_FALSE(t.startsWith(QStringLiteral("Si è verificato"))) << t.toStdString();
}

}  // namespace
