#pragma once

// The student import on the small demo database: the SIDI states and the municipality entry of a
// foreign state that the workbooks of tests/data/students/sidi need, a student of the lower
// secondary school whom the enrolled workbook finds, and the id counter one below the greatest id.

#include "exchange/sidi_students/importa_sidi.h"
#include "exchange/sidi_students/liste_scuole_classi.h"
#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <QDir>

namespace prova_sidi {

namespace mb = platform::mb;
namespace ss = exchange::sidi_students;

inline QString fixture(const QString& nome) {
  return QStringLiteral(BRONDAL_TEST_DATA "/students/sidi/") + nome;
}

// What a run leaves in the tables it writes, to compare before and after.
struct Stato_Tabelle {
  QStringList alunni;
  QStringList curricoli;
  QString contatore;
  bool operator==(const Stato_Tabelle&) const = default;
};

class ProvaSidi : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    esegui(
        QStringLiteral("INSERT INTO tb_usr_stati_sidi (COD_CIT, COD_COM_EST, DES_CIT) VALUES ('203', 'Z129', "
                       "'ROMANIA'), ('888', 'Z999', 'STATO SENZA COMUNE')"));
    esegui(QStringLiteral(
        "INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_codcat) "
        "VALUES ('0101', 'ROMANIA', 'EE', 'Z129')"));
    esegui(QStringLiteral(
        "INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_sc_id, fs_alu_cogn, fs_alu_nome, fs_alu_cf) "
        "VALUES ('00009990', '0005', 'FERRI', 'LUCA', 'FRRLCU17A01G478L')"));
    esegui(
        QStringLiteral("INSERT INTO tb_alu_sit (fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as) VALUES "
                       "('00009990', '0001', '0005', '2023'), ('00009990', '0002', '0005', '2024')"));
    massimo = valore(QStringLiteral("SELECT MAX(fs_alu_id) FROM tb_alu_alunni")).toString();
    esegui(QStringLiteral("DELETE FROM tb_alu_seq"));
    esegui(QStringLiteral("INSERT INTO tb_alu_seq (fs_seq_id, fs_seq_next) VALUES ('tb_alu_alunni', ?)"),
           {QString::number(massimo.toLongLong() - 1)});
  }

  void esegui(const QString& sql, const QVariantList& valori = {}) {
    ambiente().connessione().execute(sql, valori);
  }
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = ambiente().connessione().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }
  QStringList righe(const QString& sql, const QVariantList& valori = {}) {
    QStringList out;
    platform::db::Recordset rs = ambiente().connessione().query(sql, valori);
    for (; !rs.eof(); rs.moveNext()) {
      QStringList campi;
      for (int i = 0; i < rs.fieldCount(); ++i) campi << rs.text(rs.fieldName(i));
      out << campi.join(QLatin1Char('|'));
    }
    return out;
  }
  Stato_Tabelle stato() {
    return {righe(QStringLiteral("SELECT * FROM tb_alu_alunni ORDER BY fs_alu_id")),
            righe(QStringLiteral("SELECT * FROM tb_alu_sit ORDER BY fs_sit_alu_id, fs_sit_progr")),
            valore(QStringLiteral("SELECT fs_seq_next FROM tb_alu_seq WHERE fs_seq_id = 'tb_alu_alunni'"))
                .toString()};
  }

  // The choices of a run into the first class of the year 2024 of `scuola`.
  ss::Scelte_Sidi scelte(const QString& scuola = QStringLiteral("0003"),
                         const QString& classe = QStringLiteral("1A"),
                         ss::Elenco_Sidi elenco = ss::Elenco_Sidi::Iscritti) {
    ss::Scelte_Sidi s;
    s.elenco = elenco;
    s.scuola = scuola;
    s.vociScuole = ss::Leggi_Scuole_Istituto(ambiente(), scuola).voci;
    s.annoSc1 = QStringLiteral("2024");
    s.annoSc2 = QStringLiteral("2025");
    for (const QString& voce : ss::Leggi_Classi_Scuola(ambiente(), scuola, s.annoSc1, s.annoSc2))
      if (voce.startsWith(classe + QStringLiteral(" ")) && s.voceClasse.isEmpty()) s.voceClasse = voce;
    EXPECT_FALSE(s.voceClasse.isEmpty()) << classe.toStdString();
    s.dataIscrizione = QStringLiteral("12/09/2024");
    s.titolo = QStringLiteral("IMPORT ALUNNI DA SIDI");
    return s;
  }
  ss::Esito_Sidi importa(ss::Scelte_Sidi& s, const QString& nome) {
    return ss::Importa_Sidi(ambiente(), s, fixture(nome), nome);
  }
  // The students written after the run's start, by surname.
  QStringList nuovi() {
    return righe(
        QStringLiteral("SELECT fs_alu_cogn FROM tb_alu_alunni WHERE fs_alu_id > ? ORDER BY fs_alu_id"),
        {massimo});
  }

  QString massimo;  // the greatest id before the run
};

}  // namespace prova_sidi
