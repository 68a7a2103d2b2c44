#include "../prova_alunni.h"

namespace prova_alunni {

namespace {

const QString kNessunAlunno = QStringLiteral("Non ci sono Alunni da Aggiornare. Impossibile proseguire");

QString rigaVoti(const QString& id, const QString& cognome, const QString& nome, const QString& valori) {
  return id.leftJustified(8, ' ', true) + "|" + cognome.leftJustified(18, ' ', true) + "|" +
         nome.leftJustified(16, ' ', true) + valori;
}

}  // namespace

class VotiAlunni : public ProvaAlunni {
 protected:
  // Mode "D" with the entry switched on, searching the enrolled students (no class needed).
  QVALSTAL& apriVoti() {
    preparaDocumenti();
    QVALSTAL& f = apri(QStringLiteral("D"));
    EXPECT_TRUE(f.Attiva_Input_3A.tick());
    EXPECT_TRUE(f.Opz_I_F(2).click());
    return f;
  }

  bool tabellaPresente() {
    try {
      ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_alu_vd3_brondal"));
      return true;
    } catch (const platform::Errore&) {
      return false;
    }
  }

  // The stored row of a student in school 0001, 2024, fraction 2: lesson hours, absence, score;
  // "NULL" for a Null column.
  QStringList memorizzato(const QString& alunno) {
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_alu_vd3_brondal WHERE fs_vd3_sc_id = '0001' AND fs_vd3_as = '2024' AND "
            "fs_vd3_ft_id = '2' AND fs_vd3_alu_id = ?"),
        {alunno});
    if (rs.eof()) return {};
    QStringList valori;
    for (const char* colonna :
         {"fs_vd3_ore_lez", "fs_vd3_ass_h", "fs_vd3_vt", "fs_vd3_mat_id", "fs_vd3_note"}) {
      const QString nome = QString::fromLatin1(colonna);
      valori << (rs.isNull(nome) ? QStringLiteral("NULL") : rs.text(nome));
    }
    return valori;
  }

  void inserisci(const QString& alunno, const QVariant& ore, const QVariant& assenze, const QVariant& voto) {
    esegui(QStringLiteral(
               "INSERT INTO tb_alu_vd3_brondal (fs_vd3_sc_id, fs_vd3_as, fs_vd3_alu_id, fs_vd3_ft_id, "
               "fs_vd3_ore_lez, fs_vd3_ass_h, fs_vd3_vt) VALUES ('0001', '2024', ?, '2', ?, ?, ?)"),
           {alunno, ore, assenze, voto});
  }
};

TEST_F(VotiAlunni, LaCasellaMostraLInserimentoECreaLaTabella) {
  preparaDocumenti();
  QVALSTAL& f = apri(QStringLiteral("D"));
  EXPECT_FALSE(tabellaPresente());
  ASSERT_TRUE(f.Attiva_Input_3A.tick());
  EXPECT_TRUE(f.Frm_Voti.visible());
  EXPECT_TRUE(tabellaPresente());
  int esito = -1;
  f.Crea_Tabella_Tb_alu_vad_brondal(esito);
  EXPECT_EQ(esito, 0);
  // Again with the table there: nothing to say.
  ASSERT_TRUE(f.Attiva_Input_3A.tick(false));
  EXPECT_FALSE(f.Frm_Voti.visible());
  ASSERT_TRUE(f.Attiva_Input_3A.tick());
  EXPECT_TRUE(host().messages().empty());
  // The key of the table: a second row for the same key is refused.
  inserisci(QStringLiteral("00000001"), QStringLiteral("1"), QVariant(), QVariant());
  EXPECT_THROW(inserisci(QStringLiteral("00000001"), QStringLiteral("2"), QVariant(), QVariant()),
               platform::Errore);
}

TEST_F(VotiAlunni, UnErroreDiCreazioneVieneDetto) {
  preparaDocumenti();
  QVALSTAL& f = apri(QStringLiteral("D"));
  ambiente().connessione().close();
  host().answerMessage(mb::Ok, QStringLiteral("Si è verificato il seguente errore nella Sub "
                                              "Crea_Tabella_Tb_alu_vad_brondal :"));
  host().answerMessage(mb::Ok, QStringLiteral("Crea_Tabella_Tb_alu_vad_brondal"));
  int esito = 0;
  f.Crea_Tabella_Tb_alu_vad_brondal(esito);
  EXPECT_EQ(esito, 1);
  EXPECT_EQ(host().messages().front().style, mb::Critical);
}

TEST_F(VotiAlunni, LaRicercaVuoleScuolaEClasse) {
  preparaDocumenti();
  QVALSTAL& f = apri(QStringLiteral("D"));
  ASSERT_TRUE(f.Attiva_Input_3A.tick());
  f.Classe_Sel.setListIndex(3);
  host().answerMessage(mb::Ok,
                       QStringLiteral("La Classe è obbligatoria per la stampa con i moduli di tipo RTF"));
  ASSERT_TRUE(f.Cmd_Ric.click());
  EXPECT_EQ(f.focused(), &f.Anno_Sc1);
  f.Scuola_Sel.setListIndex(5);
  host().answerMessage(mb::Ok,
                       QStringLiteral("La Scuola è obbligatoria per la stampa con i moduli di tipo RTF"));
  ASSERT_TRUE(f.Cmd_Ric.click());
  EXPECT_EQ(host().messages().back().title, f.caption());
  EXPECT_EQ(f.Lista_Sel.listCount(), 0);
}

TEST_F(VotiAlunni, LaListaMostraIValoriMemorizzati) {
  QVALSTAL& f = apriVoti();
  inserisci(QStringLiteral("00000001"), QStringLiteral("30"), QVariant(), QStringLiteral("7,5"));
  esiti = {{QStringLiteral("ROSSINI"), 1}};
  ASSERT_TRUE(f.Cmd_Ric.click());
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(voci(f.Lista_Sel), QStringList({rigaVoti("00000002", "BIANCHI", "ANNA", "|-----|----|----|"),
                                            rigaVoti("00000001", "ROSSI", "MARIO", "|   30|----| 7,5|"),
                                            rigaVoti("77", "VERDI", "LUCA", "|-----|----|----|")}));
  EXPECT_EQ(f.Lista_Sel.list(0).size(), 61);
  // The first row is in the fields.
  EXPECT_EQ(f.Lista_Sel.listIndex(), 0);
  EXPECT_EQ(f.Lb_Alunno.caption(), QStringLiteral("BIANCHI           |ANNA            |"));
  for (const int i : f.AreaT.indexes()) EXPECT_TRUE(f.AreaT(i).text().isEmpty());
  EXPECT_EQ(f.focused(), &f.AreaT(0));
  EXPECT_EQ(f.statusText(), QStringLiteral("Ore di lezione previste"));

  ASSERT_TRUE(f.Lista_Sel.choose(1));
  EXPECT_EQ(f.AreaT(0).text(), QStringLiteral("30"));
  EXPECT_TRUE(f.AreaT(1).text().isEmpty());
  EXPECT_EQ(f.AreaT(2).text(), QStringLiteral("7,5"));
}

TEST_F(VotiAlunni, LEditingScriveNellaRigaEPassaAllaSeguente) {
  QVALSTAL& f = apriVoti();
  ASSERT_TRUE(f.Cmd_Ric.click());
  ASSERT_EQ(f.focused(), &f.AreaT(0));
  ASSERT_TRUE(f.AreaT(0).type(QStringLiteral("30")));
  ASSERT_TRUE(f.AreaT(1).focus());
  EXPECT_EQ(f.Lista_Sel.list(0).mid(44), QStringLiteral("|   30|    |    |"));
  ASSERT_TRUE(f.AreaT(1).type(QStringLiteral("4")));
  ASSERT_TRUE(f.AreaT(2).focus());
  // A full stop is the decimal comma; refused keys stay out.
  ASSERT_TRUE(f.AreaT(2).type(QStringLiteral("7.5")));
  EXPECT_FALSE(f.AreaT(2).typeKey(QLatin1Char('x')));
  EXPECT_EQ(f.AreaT(2).text(), QStringLiteral("7,5"));
  // Leaving the score goes on with the next student: the focus lands on its lesson hours.
  EXPECT_FALSE(f.Cmd_Salva.focus());
  EXPECT_EQ(f.Lista_Sel.list(0).mid(44), QStringLiteral("|   30|   4| 7,5|"));
  EXPECT_EQ(f.Lista_Sel.listIndex(), 1);
  EXPECT_EQ(f.focused(), &f.AreaT(0));
  EXPECT_EQ(f.statusText(), QStringLiteral("Ore di lezione previste"));
}

TEST_F(VotiAlunni, IlSalvataggioInserisceEAggiorna) {
  QVALSTAL& f = apriVoti();
  // ROSSI has a row; the others none.
  inserisci(QStringLiteral("00000001"), QStringLiteral("   20"), QStringLiteral("   2"),
            QStringLiteral("   6"));
  ASSERT_TRUE(f.Cmd_Ric.click());
  ASSERT_EQ(f.Lista_Sel.listCount(), 4);
  // BIANCHI: lesson hours typed, the other fields only passed through.
  ASSERT_TRUE(f.AreaT(0).type(QStringLiteral("33")));
  ASSERT_TRUE(f.AreaT(1).focus());
  // ROSSI (the second row): only the score is typed, after the other two fields were passed.
  ASSERT_TRUE(f.Lista_Sel.choose(1));
  ASSERT_TRUE(f.AreaT(1).focus());
  ASSERT_TRUE(f.AreaT(2).focus());
  ASSERT_TRUE(f.AreaT(2).edit(QStringLiteral("8")));
  // Leaving the score chooses ROSSINI, whose lesson hours take the focus.
  EXPECT_FALSE(f.AreaT(1).focus());
  EXPECT_EQ(f.Lista_Sel.listIndex(), 2);
  ASSERT_TRUE(f.Cmd_Salva.click());
  EXPECT_TRUE(host().messages().empty());

  EXPECT_EQ(memorizzato(QStringLiteral("00000002")),
            QStringList({QStringLiteral("   33"), QStringLiteral("    "), QStringLiteral("    "), QString(),
                         QString()}));
  EXPECT_EQ(memorizzato(QStringLiteral("00000001")),
            QStringList({QStringLiteral("   20"), QStringLiteral("   2"), QStringLiteral("   8"),
                         QStringLiteral("NULL"), QStringLiteral("NULL")}));
  // ROSSINI's lesson hours were left on the way to the save: its three fields went back into its row.
  EXPECT_EQ(memorizzato(QStringLiteral("00000004")),
            QStringList({QStringLiteral("     "), QStringLiteral("    "), QStringLiteral("    "), QString(),
                         QString()}));
  // A row never touched: a new row of empty texts; an id shorter than eight is stored as it is.
  EXPECT_EQ(memorizzato(QStringLiteral("77")),
            QStringList({QString(), QString(), QString(), QString(), QString()}));

  // The list is emptied: a new save needs a new search.
  EXPECT_EQ(f.Lista_Sel.listCount(), 0);
  EXPECT_TRUE(f.Lb_Alunno.caption().isEmpty());
  host().answerMessage(mb::Ok, kNessunAlunno);
  ASSERT_TRUE(f.Cmd_Salva.click());
  EXPECT_EQ(f.focused(), &f.Lista_Sel);

  // Searched again, the short id finds its row. Leaving the empty list first sends the focus to the
  // fields, which have nothing to edit.
  host().answerMessage(mb::Ok, kNessunAlunno);
  ASSERT_TRUE(f.Cmd_Ric.click());
  EXPECT_EQ(f.Lista_Sel.list(3).mid(44), QStringLiteral("|     |    |    |"));
}

TEST_F(VotiAlunni, UnCodiceAlunnoLungoSiSalvaInteroESiRitrova) {
  esegui(QStringLiteral("INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_sc_id, fs_alu_cogn, fs_alu_nome, "
                        "fi_alu_flg_dp) VALUES ('ALU0000000123', '0001', 'ZANI', 'PIA', 1)"));
  QVALSTAL& f = apriVoti();
  ASSERT_TRUE(f.Cmd_Ric.click());
  ASSERT_EQ(f.Lista_Sel.listCount(), 5);
  // The row shows eight characters of the id.
  EXPECT_EQ(f.Lista_Sel.list(4), rigaVoti(QStringLiteral("ALU00000"), QStringLiteral("ZANI"),
                                          QStringLiteral("PIA"), QStringLiteral("|-----|----|----|")));
  ASSERT_TRUE(f.Lista_Sel.choose(4));
  ASSERT_TRUE(f.AreaT(0).type(QStringLiteral("12")));
  ASSERT_TRUE(f.AreaT(1).focus());
  ASSERT_TRUE(f.Cmd_Salva.click());
  EXPECT_TRUE(host().messages().empty());
  // Stored under the whole id, so that the list and the documents find it again.
  EXPECT_EQ(memorizzato(QStringLiteral("ALU0000000123")).value(0), QStringLiteral("   12"));
  EXPECT_TRUE(memorizzato(QStringLiteral("ALU00000")).isEmpty());
  ASSERT_TRUE(f.Cmd_Ric.click());
  EXPECT_EQ(f.Lista_Sel.list(4).mid(44), QStringLiteral("|   12|    |    |"));
}

TEST_F(VotiAlunni, IlSalvataggioUsaLaChiaveDeiControlliDiAdesso) {
  QVALSTAL& f = apriVoti();
  ASSERT_TRUE(f.Cmd_Ric.click());
  f.Lista_Fraz_Temp.setListIndex(0);
  ASSERT_TRUE(f.Cmd_Salva.click());
  platform::db::Recordset rs = ambiente().connessione().query(
      QStringLiteral("SELECT * FROM tb_alu_vd3_brondal WHERE fs_vd3_ft_id = '1'"));
  EXPECT_EQ(rs.recordCount(), 4);
}

TEST_F(VotiAlunni, SenzaFrazioneTemporaleNonSiSalva) {
  QVALSTAL& f = apriVoti();
  ASSERT_TRUE(f.Cmd_Ric.click());
  f.Lista_Fraz_Temp.clear();
  host().answerMessage(mb::Ok,
                       QStringLiteral("Si è verificato il seguente errore nella Sub Cmd_Salva_Comando :"));
  ASSERT_TRUE(f.Cmd_Salva.click());
  platform::db::Recordset rs =
      ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_alu_vd3_brondal"));
  EXPECT_EQ(rs.recordCount(), 0);
  EXPECT_EQ(f.Lista_Sel.listCount(), 4);
}

TEST_F(VotiAlunni, UnaRicercaSenzaAlunniLasciaLaListaVuota) {
  QVALSTAL& f = apriVoti();
  for (const char* cognome : {"BIANCHI", "ROSSI", "ROSSINI", "VERDI"})
    esiti[QString::fromLatin1(cognome)] = 1;
  host().answerMessage(mb::Ok, QStringLiteral("Non ci sono alunni da trattare con i parametri impostati"));
  ASSERT_TRUE(f.Cmd_Ric.click());
  EXPECT_EQ(f.focused(), &f.Cmd_Ric);
  EXPECT_EQ(f.Lista_Sel.listCount(), 0);
  // The fields answer the focus with their message.
  host().answerMessage(mb::Ok, kNessunAlunno);
  ASSERT_FALSE(f.AreaT(1).focus());
  EXPECT_EQ(f.focused(), &f.Cmd_Ric);
}

TEST_F(VotiAlunni, IlFiltroCheFermaTieneLeRigheSenzaSceglierne) {
  QVALSTAL& f = apriVoti();
  esiti = {{QStringLiteral("ROSSINI"), 2}};
  ASSERT_TRUE(f.Cmd_Ric.click());
  EXPECT_EQ(f.Lista_Sel.listCount(), 2);
  EXPECT_EQ(f.Lista_Sel.listIndex(), -1);
}

}  // namespace prova_alunni
