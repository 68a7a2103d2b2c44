/*
 * Drives the window of a payroll list through finding, editing, saving and removing, with a
 * scripted host answering its dialogs, and checks the outcome in the database. Stored list 3
 * serves most of the tests: its rows add up to 170, the same figure the chapter carries, so a
 * wrong correction on either side shows as a plain difference. A load through the picker comes
 * first, because the later save or removal acts on the list the window then holds. The last two
 * tests leave the window aside and read an older header table and damaged rows directly.
 */
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/estensioni_cu.h"
#include "payroll/central/riga_lista_cu.h"
#include "payroll/central/ricerca_lista_cu.h"
#include "payroll/central/salva_lista_cu.h"
#include "prova_cedolino.h"

#include "output/list_rec.h"
#include "support/mutazioni.h"

#include "platform/db/tabelle.h"

#include <QDir>
#include <QSqlQuery>

namespace {

using namespace prova_cedolino;
namespace cu = payroll::cedolino_unico;
namespace R = cu::Riga_Lista_CU;

class RicercaListaCU : public ProvaCedolino {
 protected:
  // The base fixture runs first, since the statements below need its tables and its line for
  // chapter 2155/05. Emptying the row table makes later row counts cover list 3 alone.
  void SetUp() override {
    ProvaCedolino::SetUp();
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_rig_brondal"));
    // A stored list 3 of 2012 on 2155/05, rows 1, 3 and 7, charged to its chapter.
    db().execute(QStringLiteral(
        "INSERT INTO tb_sti_cu_tes_brondal (prg_movimento, fs_tes_sc, fs_tes_anno, fs_tes_mese, fs_tes_capitolo, "
        "fs_tes_sottoconto, fs_tes_Str_Retr, fs_tes_nome_file, fs_tes_des_col1, fdc_tes_val_col1, fdc_tes_val_Tot, "
        "fs_tes_flg_aut, fs_tes_flg1, fs_tes_flg2, fs_tes_oggetto, fs_tes_tp_tass) VALUES (3, '0001', '2024', '03', "
        "'2155', '05', 'A006', 'marzo.xml', 'Ore', '10', '170,00', '0', '0', '0', 'Fondo marzo', 'TC')"));
    // The row numbers have gaps, and 20 + 100 + 50 gives the 170 stored in the header. The first
    // element fixes the tuple type to which the bare braces after it convert.
    for (const auto& [riga, codice, q, importo] :
         {std::tuple{1, "0007", "2", "20,00"}, {3, "99999", "0", "100,00"}, {7, "0012", "5", "50,00"}})
      db().execute(QStringLiteral("INSERT INTO tb_sti_cu_rig_brondal (prg_movimento, prg_riga, fs_rig_dip_id, "
                                  "fs_rig_nota, fdc_rig_num_col1, fdc_rig_importo, fs_rig_flg1, fs_rig_flg2) VALUES "
                                  "(3, ?, ?, 'nota', ?, ?, '0', '0')"),
                   {riga, QString::fromLatin1(codice), QString::fromLatin1(q), QString::fromLatin1(importo)});
    // The chapter starts from this list's own total, so a new save must leave 170 - 170 + 70 = 70
    // and a removal 170 - 170 = 0. An UPDATE changes nothing if the 2155/05 line is absent.
    db().execute(QStringLiteral("UPDATE tb_sti_cu_fi_tes_brondal SET fdc_fi_tes_val_autorizzato = '170' WHERE "
                                "fs_fi_tes_capitolo = '2155' AND fs_fi_tes_sottoconto = '05'"));
  }

  // The reference is taken before the pointer moves to the host, which owns the window from then
  // on. It stays valid as long as the host keeps that form.
  QVSTGECU& apriLista() {
    auto form = std::make_unique<QVSTGECU>(ambiente(), QStringLiteral("A"), cu::Estensioni_Predefinite_QVSTGECU());
    QVSTGECU& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  // "&Ricerca" in "Variazione/Visualizz.ne", the picker choosing the line of `numero`.
  void cerca(QVSTGECU& f, long numero) {
    f.Scegli_Lavoro(1);
    f.T_Sel0.setText(QStringLiteral("2024"));
    // The picker opens inside Ricerca_Click, so its handler has to be registered before the click.
    host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [numero](output::List_Rec& l) {
      bool trovata = false;
      // The list number is the trimmed text before the first '|'. The loop has no early exit, so
      // the last of several equal numbers would be the one selected.
      for (int i = 0; i < l.Lista.listCount(); ++i)
        if (l.Lista.list(i).section(QLatin1Char('|'), 0, 0).trimmed() == QString::number(numero)) {
          l.Lista.setListIndex(i);
          trovata = true;
        }
      // A failed ASSERT leaves the lambda alone: CmdOk is then not clicked, and the calling test
      // carries on to its own checks.
      ASSERT_TRUE(trovata);
      l.CmdOk.click();
    });
    cu::Ricerca_Click(f);
  }

  // Gives the stored text unconverted. A test can thus demand an untouched "170", or pass the text
  // through Numero_Da_Testo once the program has rewritten it.
  QString impegnato() {
    return db()
        .query(QStringLiteral("SELECT fdc_fi_tes_val_autorizzato FROM tb_sti_cu_fi_tes_brondal WHERE "
                              "fs_fi_tes_capitolo = '2155' AND fs_fi_tes_sottoconto = '05'"))
        .text(QStringLiteral("fdc_fi_tes_val_autorizzato"));
  }
  // SQL cannot bind a table name as a parameter, so the name is joined to the statement; callers
  // pass literals.
  int conta(const char* tabella) {
    return db().query(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tabella)).recordCount();
  }
};

TEST_F(RicercaListaCU, LaChiaveDellaRicerca) {
  QVSTGECU& f = apriLista();
  f.T_Sel0.setText(QStringLiteral("2024"));
  f.T_Sel1.setText(QStringLiteral("3"));
  f.T_Sel2.setText(QStringLiteral("21550"));
  f.T_Sel3.setText(QString());
  f.T_Sel4.setText(QStringLiteral("A006"));
  // The parts have fixed widths: "2024", then " 3" padded to two, then "1550", the last four
  // characters of "21550", two blanks for the empty T_Sel3, "A006" and a closing "0", 17
  // characters in all.
  EXPECT_EQ(cu::Chiave_Ricerca_Liste(f), QStringLiteral("2024 31550  A0060"));
}

TEST_F(RicercaListaCU, UnaListaCaricataVariataESalvataDiNuovo) {
  QVSTGECU& f = apriLista();
  cerca(f, 3);
  EXPECT_EQ(f.Id_Lista, 3);
  EXPECT_EQ(f.Lista_Caricata, 1);
  EXPECT_EQ(f.T_Sel2.text(), QStringLiteral("2155"));
  EXPECT_EQ(f.T_Sel28.text(), QStringLiteral("Fondo marzo"));
  EXPECT_EQ(f.T_Sel22.text(), QStringLiteral("170,00"));
  EXPECT_DOUBLE_EQ(f.Totale_Lista_Caricata, 170);
  ASSERT_EQ(f.List_Comp.listCount(), 3);
  EXPECT_EQ(R::Leggi(f.List_Comp.list(0)).nome, QStringLiteral("ROSSI MARIO"));
  EXPECT_EQ(R::Leggi(f.List_Comp.list(1)).nome, R::Nome_Non_Codificato.trimmed());
  // Stored row 7 stands third on screen and reads "3": loaded rows are numbered by position, not
  // by their stored number.
  EXPECT_EQ(R::Leggi(f.List_Comp.list(2)).numero, QStringLiteral("3"));
  EXPECT_EQ(R::Leggi(f.List_Comp.list(2)).importo, QStringLiteral("50,00"));
  // The uncoded row goes; the list is saved again under its number, the chapter following.
  f.List_Comp.setList(1, R::Cancella(f.List_Comp.list(1)));
  // The total is worked out again after the row is blanked: 20 + 50 = 70.
  f.Calcola_Totale_Lista();
  // The stored header has neither a sub-compensation nor dates, and the save refuses a list
  // without them, so they are entered here.
  f.T_Sel27.setText(QStringLiteral("0001"));
  f.Dt0.setText(QStringLiteral("01/03/2024"));
  f.Dt1.setText(QStringLiteral("31/03/2024"));
  const QString cartella = QDir(prova.cartella()).filePath(QStringLiteral("out")) + QLatin1Char('/');
  QDir().mkpath(cartella);
  f.Parametri[cu::Par_Path_Destinazione] = cartella;
  // The messages acknowledged, the offer of the list's print declined.
  host().answerAnyMessage([](const auto& m) { return (m.style & 0x7) == mb::YesNo ? mb::No : mb::Ok; });
  cu::Salva_Lista_Click(f);
  platform::db::Recordset t = db().query(QStringLiteral("SELECT * FROM tb_sti_cu_tes_brondal"));
  // Still one header, and below still number 3: saving a loaded list replaces it instead of adding
  // another.
  ASSERT_EQ(t.recordCount(), 1);
  EXPECT_EQ(t.text(QStringLiteral("prg_movimento")), QStringLiteral("3"));
  EXPECT_DOUBLE_EQ(cu::Numero_Da_Testo(t.text(QStringLiteral("fdc_tes_val_Tot"))), 70);
  t.close();
  EXPECT_EQ(conta("tb_sti_cu_rig_brondal"), 2);
  EXPECT_DOUBLE_EQ(cu::Numero_Da_Testo(impegnato()), 70);
}

TEST_F(RicercaListaCU, LaRimozioneRestituisceIlTotaleAlCapitoloDellaTestata) {
  QVSTGECU& f = apriLista();
  cerca(f, 3);
  // The chapter on screen changed meanwhile: the credit still goes to the stored one.
  f.T_Sel3.setText(QStringLiteral("06"));
  // The same click is tried with No and then with Yes; after No the header must still be there.
  host().answerMessage(mb::No, cu::Domanda_Rimozione);
  cu::Rimuovi_Lista_Click(f);
  EXPECT_EQ(conta("tb_sti_cu_tes_brondal"), 1);
  host().answerMessage(mb::Yes, cu::Domanda_Rimozione);
  cu::Rimuovi_Lista_Click(f);
  EXPECT_EQ(conta("tb_sti_cu_tes_brondal"), 0);
  EXPECT_EQ(conta("tb_sti_cu_rig_brondal"), 0);
  EXPECT_DOUBLE_EQ(cu::Numero_Da_Testo(impegnato()), 0);
  EXPECT_EQ(f.Id_Lista, 0);
  // With Id_Lista back at 0 a further click has nothing to remove: it shows a message and puts the
  // focus on the year.
  host().answerMessage(mb::Ok, cu::Messaggio_Nessuna_Lista);
  cu::Rimuovi_Lista_Click(f);
  EXPECT_TRUE(f.T_Sel0.hasFocus());
}

TEST_F(RicercaListaCU, UnaListaAutorizzataNonSiRimuove) {
  QVSTGECU& f = apriLista();
  cerca(f, 3);
  // Authorised by another workstation after the load.
  db().execute(QStringLiteral("UPDATE tb_sti_cu_tes_brondal SET fs_tes_flg_aut = '1'"));
  // The flag changed in the database alone, so the refusal shows that the removal reads it again
  // after the question is confirmed.
  host().answerMessage(mb::Yes, cu::Domanda_Rimozione);
  host().answerMessage(mb::Ok, cu::Messaggio_Lista_Autorizzata);
  cu::Rimuovi_Lista_Click(f);
  EXPECT_EQ(conta("tb_sti_cu_tes_brondal"), 1);
  EXPECT_EQ(conta("tb_sti_cu_rig_brondal"), 3);
  EXPECT_EQ(impegnato(), QStringLiteral("170"));
}

TEST_F(RicercaListaCU, UnaRimozioneFallitaLasciaTutto) {
  QVSTGECU& f = apriLista();
  cerca(f, 3);
  QSqlQuery q(db().database());
  // The trigger lets the removal begin and then refuses the header's deletion. Rows, chapter and
  // Id_Lista must all come out unchanged, which needs one transaction around the whole removal.
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER rifiuta BEFORE DELETE ON tb_sti_cu_tes_brondal BEGIN SELECT "
                                    "RAISE(ABORT, 'rifiutata'); END")));
  host().answerMessage(mb::Yes, cu::Domanda_Rimozione);
  host().answerMessage(mb::Ok, QStringLiteral("Rimuovi_Lista_Click"));
  cu::Rimuovi_Lista_Click(f);
  EXPECT_EQ(conta("tb_sti_cu_tes_brondal"), 1);
  EXPECT_EQ(conta("tb_sti_cu_rig_brondal"), 3);
  EXPECT_EQ(impegnato(), QStringLiteral("170"));
  EXPECT_EQ(f.Id_Lista, 3);
}

TEST_F(RicercaListaCU, UnaTestataVecchiaVieneLettaIntera) {
  const QStringList tutte = cu::Definizioni_Tabelle_CU()[3].colonne;
  db().execute(QStringLiteral("DROP TABLE tb_sti_cu_tes_brondal"));
  // Rebuilds the header table with its first 24 columns. The read has to add the later ones to the
  // table and report them as null, and to return nothing for the absent number 10.
  db().execute(QStringLiteral("CREATE TABLE tb_sti_cu_tes_brondal (") + tutte.mid(0, 24).join(QStringLiteral(", ")) +
               QStringLiteral(", PRIMARY KEY (prg_movimento))"));
  db().execute(QStringLiteral("INSERT INTO tb_sti_cu_tes_brondal (prg_movimento, fs_tes_sc, fs_tes_anno, fs_tes_mese, "
                              "fs_tes_capitolo, fs_tes_sottoconto, fs_tes_Str_Retr, fdc_tes_val_Tot) VALUES (9, '0001', "
                              "'2011', '05', '2155', '05', 'X1', '10')"));
  const auto letta = cu::Leggi_Id_Testata_tb_sti_cu_tes_brondal(ambiente(), 9);
  ASSERT_TRUE(letta);
  EXPECT_EQ(letta->testata.anno, QStringLiteral("2011"));
  EXPECT_TRUE(letta->nulla("fs_tes_oggetto"));
  EXPECT_TRUE(letta->nulla("fdc_tes_val_col8"));
  const auto s = platform::db::strutturaTabella(db(), cu::Tabella_Testate);
  EXPECT_TRUE(s->haColonna(QStringLiteral("fs_tes_oggetto")));
  EXPECT_TRUE(s->haColonna(QStringLiteral("fdc_tes_val_col8")));
  EXPECT_FALSE(cu::Leggi_Id_Testata_tb_sti_cu_tes_brondal(ambiente(), 10));
}

TEST_F(RicercaListaCU, RigheETestateDanneggiateSiLeggonoSenzaDanni) {
  const QByteArray sano = "0007|nota|2|1,5|0|0|0|0|0|0|20,00\n";
  support::Per_Ogni_Mutazione(support::Mutatore(sano), 200, [&](const support::Mutazione& m) {
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_rig_brondal"));
    const QStringList p = QString::fromLatin1(m.dati).split(QLatin1Char('|'));
    // A mutation can drop separators, leaving fewer than eleven parts. A missing part is a null
    // QString, which Qt would bind as SQL NULL, so it becomes an empty text; the cuts to 16, 256
    // and 13 characters keep each value within the length chosen for its column.
    const auto testo = [&p](int i, int lunghezza) {
      const QString t = p.value(i).left(lunghezza);
      return t.isNull() ? QStringLiteral("") : t;
    };
    QVariantList valori{testo(0, 16), testo(1, 256)};
    for (int k = 2; k <= 10; ++k) valori << testo(k, 13);
    db().execute(QStringLiteral("INSERT INTO tb_sti_cu_rig_brondal (prg_movimento, prg_riga, fs_rig_dip_id, fs_rig_nota, "
                                "fdc_rig_num_col1, fdc_rig_num_col2, fdc_rig_num_col3, fdc_rig_num_col4, fdc_rig_num_col5, "
                                "fdc_rig_num_col6, fdc_rig_num_col7, fdc_rig_num_col8, fdc_rig_importo) VALUES (3, 1, ?, ?, "
                                "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 valori);
    const auto righe = cu::Leggi_Righe_Lista_CU(ambiente(), 3);
    ASSERT_EQ(righe.size(), 1);
    // The amount must come back exactly as stored, however damaged, and the composed row must
    // still reach the note's position, so that reading by column keeps working.
    EXPECT_EQ(righe.front().importo, valori.last().toString());
    const QString linea = R::Componi(righe.front());
    EXPECT_GE(linea.size(), R::Pos_Nota);
  });
}

}  // namespace
