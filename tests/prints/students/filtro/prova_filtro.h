#pragma once

// The student report window on the fixture's four students (00000001 ROSSI MARIO, 00000002
// BIANCHI ANNA, 77 VERDI LUCA, 00000004 ROSSINI GIULIA) without school situations, enrolments or
// disabilities of their own: each test gives them the rows it needs and asks the record filter.

#include "../prova_alunni.h"

#include "prints/students/definizioni_alunni.h"
#include "prints/students/filtro_alunni.h"

#include <QVariantMap>

namespace prova_alunni {

class ProvaFiltro : public ProvaAlunni {
 protected:
  void SetUp() override {
    ProvaAlunni::SetUp();
    svuota();
    esegui(QStringLiteral("DELETE FROM tb_usr_stati"));
    const QString stato = QStringLiteral(
        "INSERT INTO tb_usr_stati (fs_stati_id, fs_stati_desc, fs_stati_citt_desc, fs_stati_cee) VALUES (?, "
        "?, ?, ?)");
    esegui(stato, {"0001", "ITALIA", "ITALIANA", "1"});
    esegui(stato, {"0002", "FRANCIA", "FRANCESE", "1"});
    esegui(stato, {"0003", "MAROCCO", "MAROCCHINA", "2"});
    f = &apri();
    // No class, course, year of course or section: each test chooses its own.
    f->Anno_Sc1.setText(QStringLiteral("2024"));
    f->Classe_Sel.setListIndex(-1);
    f->Corso_Sel.setListIndex(-1);
    f->Stato_Selezionato = QStringLiteral("1");
  }

  void svuota() {
    for (const char* tabella : {"tb_alu_sit", "tb_alu_iscr", "tb_alu_shd"})
      esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella));
  }

  void inserisci(const QString& tabella, const QVariantMap& colonne) {
    QStringList segni;
    QVariantList valori;
    for (auto it = colonne.begin(); it != colonne.end(); ++it) {
      segni << QStringLiteral("?");
      valori << it.value();
    }
    esegui(QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (") +
               colonne.keys().join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
               segni.join(QStringLiteral(", ")) + QStringLiteral(")"),
           valori);
  }

  // A school situation of the student: at school 0001, in 2024, active, unless the columns say
  // otherwise; the progressive number is the year's unless given.
  void situazione(const QString& alunno, QVariantMap colonne = {}) {
    colonne.insert(QStringLiteral("fs_sit_alu_id"), alunno);
    if (!colonne.contains(QStringLiteral("fs_sit_sc_id")))
      colonne.insert(QStringLiteral("fs_sit_sc_id"), "0001");
    if (!colonne.contains(QStringLiteral("fs_sit_as"))) colonne.insert(QStringLiteral("fs_sit_as"), "2024");
    if (!colonne.contains(QStringLiteral("fs_sit_flg_act")))
      colonne.insert(QStringLiteral("fs_sit_flg_act"), "1");
    if (!colonne.contains(QStringLiteral("fs_sit_progr")))
      colonne.insert(QStringLiteral("fs_sit_progr"),
                     colonne.value(QStringLiteral("fs_sit_as")).toString() +
                         colonne.value(QStringLiteral("fs_sit_sc_id")).toString());
    inserisci(QStringLiteral("tb_alu_sit"), colonne);
  }

  // An enrolment of the student: at school 0001, in 2024, not attending, unless the columns say
  // otherwise.
  void iscrizione(const QString& alunno, QVariantMap colonne = {}) {
    colonne.insert(QStringLiteral("fs_iscr_alu_id"), alunno);
    if (!colonne.contains(QStringLiteral("fs_iscr_sc_id")))
      colonne.insert(QStringLiteral("fs_iscr_sc_id"), "0001");
    if (!colonne.contains(QStringLiteral("fs_iscr_as"))) colonne.insert(QStringLiteral("fs_iscr_as"), "2024");
    if (!colonne.contains(QStringLiteral("fs_iscr_freq")))
      colonne.insert(QStringLiteral("fs_iscr_freq"), "0");
    inserisci(QStringLiteral("tb_alu_iscr"), colonne);
  }

  void aggiornaAlunno(const QString& alunno, const QVariantMap& colonne) {
    QStringList assegnazioni;
    QVariantList valori;
    for (auto it = colonne.begin(); it != colonne.end(); ++it) {
      assegnazioni << it.key() + QStringLiteral(" = ?");
      valori << it.value();
    }
    valori << alunno;
    esegui(QStringLiteral("UPDATE tb_alu_alunni SET ") + assegnazioni.join(QStringLiteral(", ")) +
               QStringLiteral(" WHERE fs_alu_id = ?"),
           valori);
  }

  // Puts Alu on the student.
  void posiziona(const QString& alunno) {
    f->Alu = ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_alu_alunni WHERE fs_alu_id = ?"),
                                            {alunno});
    ASSERT_FALSE(f->Alu.eof()) << alunno.toStdString();
  }

  // The filter's verdict on the student.
  int filtra(const QString& alunno) {
    posiziona(alunno);
    Salta = -1;
    prints::students::FiltraSelezioni(*f, Salta, Vlc, id);
    return Salta;
  }

  // A selection: the nothing-chosen value of its dialog with characters replaced from a position
  // (counted from 1).
  static QString selezione(QString base, const std::vector<std::pair<int, QString>>& parti) {
    for (const auto& [posizione, testo] : parti) base.replace(posizione - 1, testo.size(), testo);
    return base;
  }
  void anagrafica(const std::vector<std::pair<int, QString>>& parti) {
    f->Arrays.Selezioni_Stampa[0] = selezione(prints::students::Selezione_Anagrafica_Vuota(), parti);
  }
  void curricolo(const std::vector<std::pair<int, QString>>& parti) {
    f->Arrays.Selezioni_Stampa[1] = selezione(prints::students::Selezione_Curricolo_Vuota(), parti);
  }
  void varie(const std::vector<std::pair<int, QString>>& parti) {
    f->Arrays.Selezioni_Stampa[2] = selezione(prints::students::Selezione_Varie_Vuota(), parti);
  }

  QVALSTAL* f = nullptr;
  int Salta = -1;
  QString Vlc = QStringLiteral("<invariato>");
  int id = -1;
};

inline const QString Rossi = QStringLiteral("00000001");
inline const QString Bianchi = QStringLiteral("00000002");
inline const QString Verdi = QStringLiteral("77");
inline const QString Rossini = QStringLiteral("00000004");

}  // namespace prova_alunni
